#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The desktop's or device's facts and links to other programs.
class SystemServices {
public:
    virtual ~SystemServices() = default;
    // Opens an address in the default browser without a shell; false when nothing could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    // The store's web page of an app, to be followed by its package identifier: where the device has no
    // store app, OpenUrl opens it for the store app's address "market://details?id=" + identifier. A
    // device whose store app takes such addresses ignores it.
    virtual void SetStoreWebPage(const std::string& page) = 0;
    // The device language by its English name ("German", "Ukrainian"); "English" when unknown.
    virtual std::string DeviceLanguage() = 0;
    // The device region, two capital letters, empty when unknown.
    virtual std::string DeviceRegion() = 0;
    // The per-user folder for the app's data.
    virtual std::filesystem::path DefaultDataFolder() = 0;
    // Puts text on the clipboard; false when there is none.
    virtual bool SetClipboardText(const std::string& text) = 0;
};

} // namespace engine
