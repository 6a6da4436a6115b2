#pragma once

#include "platform/desktop/DesktopFileKind.h"
#include "platform/desktop/FileChooser.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The desktop portal's file chooser, asked over the session bus (OpenFile of the portal's FileChooser
// interface) for one file of a kind (a PNG or JPEG picture, an avatar file); the portal answers with a Response signal on the request
// object, which Poll picks up by running this chooser's own main context without waiting. The desktop
// gallery tries it before the chooser programs; it never starts a bus or a portal that is not running.
class PortalFileChooser final : public FileChooser {
public:
    // Asks the portal; none when there is no session bus, no portal on it, or the request fails.
    static std::unique_ptr<PortalFileChooser> Start(const DesktopFileKind& kind, const std::filesystem::path& folder);
    ~PortalFileChooser() override;
    PortalFileChooser(const PortalFileChooser&) = delete;
    PortalFileChooser& operator=(const PortalFileChooser&) = delete;

    std::optional<Outcome> Poll() override;

private:
    struct Bus;
    PortalFileChooser();

    std::unique_ptr<Bus> bus;
};

} // namespace platform
