#pragma once

#include "platform/services/GalleryAccessStatus.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace platform {

// The answer to a pick: the decoded picture, or the error text when there is none (the user closed
// the chooser, the file is no picture, ...).
struct GalleryPick {
    std::shared_ptr<engine::Texture> picture;
    std::string error;
};

// The native service through which the user picks a picture from the device's photo gallery, after a
// request for read access. The hub's background gallery cell uses it; each platform has its own
// (DesktopGalleryPicker here). Answers always arrive later, from Poll, on the main thread.
class GalleryPicker {
public:
    using AccessAnswer = std::function<void(GalleryAccessStatus, const std::string& error)>;
    using PickAnswer = std::function<void(const GalleryPick&)>;
    // Shows the pictures of `folder` to choose from (none: it says where pictures are looked for) and
    // calls `chosen` once, with the file or none for a cancel.
    using ListChooser =
        std::function<void(const std::vector<std::filesystem::path>& pictures, const std::filesystem::path& folder,
                           std::function<void(std::optional<std::filesystem::path>)> chosen)>;

    virtual ~GalleryPicker() = default;
    // Asks for read access; with `prePermission` the platform first explains why it asks.
    virtual void RequestReadAccess(bool prePermission, AccessAnswer answer) = 0;
    // Lets the user choose one picture; `allowEditing` offers cropping where the platform has it.
    virtual void PickImage(bool allowEditing, PickAnswer answer) = 0;
    // Delivers the answers that have arrived since the last call; the scene calls it once a frame.
    virtual void Poll() = 0;
    // The app's own list of pictures, for picks that the platform has no chooser to show for (a desktop
    // without a file chooser); a platform whose gallery always has its chooser never calls it.
    virtual void SetListChooser(ListChooser chooser) = 0;
};

} // namespace platform
