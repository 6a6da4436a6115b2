#pragma once

#include "engine/backend/SystemServices.h"

namespace platform::sdl {

// The desktop's system services through SDL: the browser, the user's locale, the XDG data folder and the
// clipboard. launch::PlatformBackends creates one for the engine, with either display.
class SdlSystemServices final : public engine::SystemServices {
public:
    bool OpenUrl(const std::string& url) override;
    // From the first of the user's preferred locales.
    std::string DeviceLanguage() override;
    std::string DeviceRegion() override;
    // $XDG_DATA_HOME/avatar-maker, else ~/.local/share/avatar-maker; the folder is not created here.
    std::filesystem::path DefaultDataFolder() override;
    // False when there is no clipboard: the video system is not running (headless).
    bool SetClipboardText(const std::string& text) override;
};

} // namespace platform::sdl
