#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

class DebugLog;
class LocalClock;
class SystemServices;

// The platform the app behaves as; Android and iOS are simulated on the desktop.
enum class PlatformKind { Desktop, Android, Ios };

// Facts about the running app and the device, and the few things the app asks of the system.
struct ApplicationFacts {
    std::filesystem::path dataFolder;
    std::string packageIdentifier = "app.avatarmaker.studio";
    PlatformKind platform = PlatformKind::Desktop;
    std::string language = "English"; // the device language by English name
    std::string region;               // two letters, may be empty
    bool developmentEnvironment = false;
    bool windowsHost = false; // the development environment runs on Windows
    bool openUrls = true;     // false headless: addresses are logged, never opened
};

class Application {
public:
    Application(ApplicationFacts facts, SystemServices& system, LocalClock& localClock, DebugLog& log);

    const std::filesystem::path& DataFolder() const { return facts.dataFolder; }
    const std::string& PackageIdentifier() const { return facts.packageIdentifier; }
    PlatformKind Platform() const { return facts.platform; }
    bool IsMobilePlatform() const { return facts.platform != PlatformKind::Desktop; }
    const std::string& DeviceLanguage() const { return facts.language; }
    const std::string& DeviceRegion() const { return facts.region; }
    bool IsDevelopmentEnvironment() const { return facts.developmentEnvironment; }
    bool IsDevelopmentEnvironmentOnWindows() const { return facts.developmentEnvironment && facts.windowsHost; }

    // Opens an address in the browser, without a shell; logged as "Open URL: " + address.
    void OpenUrl(const std::string& url);
    // What the store app's addresses open where there is no store app (SystemServices::SetStoreWebPage).
    void SetStoreWebPage(const std::string& page);
    bool SetClipboardText(const std::string& text);
    // What the device's clock shows now, in whole seconds since 1970-01-01 UTC (see LocalClock::Now).
    std::time_t UtcNow();
    // The date and time of `moment` (seconds since 1970-01-01 UTC) in the device's time zone.
    std::tm LocalTime(std::time_t moment);
    // Asks the main loop to close the app at the end of the frame.
    void Quit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }

private:
    ApplicationFacts facts;
    SystemServices& system;
    LocalClock& localClock;
    DebugLog& log;
    bool quitRequested = false;
};

} // namespace engine
