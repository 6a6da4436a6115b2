#pragma once

#include "engine/backend/SystemServices.h"

namespace platform::sdl {

// The desktop's system services through SDL: the browser, the user's locale, the XDG data folder and the
// clipboard. launch::PlatformBackends creates one for the engine, with either display.
class SdlSystemServices final : public engine::SystemServices {
public:
    // Opens BrowserAddress(url): SDL starts the desktop's opener with the address as its one argument,
    // never through a shell.
    bool OpenUrl(const std::string& url) override;
    void SetStoreWebPage(const std::string& page) override { storeWebPage = page; }
    // The address the browser is given for `url`: the store app's address of an app becomes the store's
    // web page for its identifier (when one is set), since no desktop browser understands "market://".
    std::string BrowserAddress(const std::string& url) const;
    // From the first of the user's preferred locales.
    std::string DeviceLanguage() override;
    std::string DeviceRegion() override;
    // $XDG_DATA_HOME/avatar-maker, else ~/.local/share/avatar-maker; the folder is not created here.
    std::filesystem::path DefaultDataFolder() override;
    // False when there is no clipboard: the video system is not running (headless).
    bool SetClipboardText(const std::string& text) override;

private:
    std::string storeWebPage;
};

} // namespace platform::sdl
