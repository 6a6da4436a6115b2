// The banners' downloads: a newer configuration and its pictures, applied only once every picture is on
// disk.

#include "ads/OfflineAds.h"

#include "ads/OutsideAddress.h"
#include "engine/Engine.h"
#include "engine/backend/FileSystem.h"

#include <chrono>

namespace ads {

namespace {

// A picture that fails is tried again after 2, 4, 8, 16 and 32 seconds, then the update is given up.
constexpr int kPictureRetries = 5;
constexpr double kFirstRetryWait = 2;

// Whole seconds: the cast drops the fraction, so two calls within one second give the same text.
std::string UnixSecondsNow() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
}

} // namespace

// Works in stages: the configuration is downloaded to a file of its own, parsed, compared by
// version and its pictures fetched before anything in use changes. A missing link, a failed
// download, a version that is not newer or a missing picture ends it early.
engine::Task OfflineAds::TryDownloadNewBanners() {
    if (configLink.empty())
        co_return;
    // A new address every second, so that no cache on the way answers with an older configuration.
    std::string address = configLink + "?i=" + UnixSecondsNow();
    engine::DownloadResult downloaded = co_await GetEngine().Web().Start(address, configLimits);
    if (!downloaded.Ok()) {
        Log("The banner configuration could not be downloaded from " + address + ": " + downloaded.error);
        co_return;
    }
    const std::filesystem::path dataFolder = GetEngine().App().DataFolder();
    const std::filesystem::path newConfigFile = dataFolder / "newBannersConfig.json";
    // Written under its own name, so bannersConfig.json, which UpdateBannersFromConfig reads,
    // keeps the previous configuration while this one is checked.
    GetEngine().Files().WriteAtomically(newConfigFile, downloaded.bytes);
    BannerConfig config = ParseLocalConfig(newConfigFile);
    std::string version = std::to_string(config.Version());
    // An equal version stops here too: with 7 in use, a downloaded 7 is left and an 8 goes on.
    if (config.Version() <= currentVersion) {
        Log("The downloaded banner configuration " + version + " is not newer than " + std::to_string(currentVersion) +
            ": the banners stay");
        co_return;
    }
    bool complete = false;
    co_await UpdateImages(config, complete);
    if (!complete) {
        Log("Not every banner picture could be downloaded: the banner configuration " + version + " is not used");
        co_return;
    }
    ApplyConfig(config);
    // The cached name is taken over after applying, so if ApplyConfig throws, the previous file is
    // still the cached one.
    GetEngine().Files().MoveAtomically(newConfigFile, dataFolder / "bannersConfig.json");
    Log("The banner configuration " + version + " is in use");
    UpdateBanner(true);
}

// The configuration is taken by value, so that the coroutine owns it across its waits; `complete`
// refers to a variable of the awaiting coroutine, which must outlive this one. A configuration
// without pictures counts as complete.
engine::Task OfflineAds::UpdateImages(BannerConfig config, bool& complete) {
    complete = true;
    const std::filesystem::path dataFolder = GetEngine().App().DataFolder();
    for (const BannerConfig::Picture& picture : config.Pictures(GetEngine().App().DeviceLanguage())) {
        bool written = false;
        co_await DownloadImg(picture.address, Banner::PictureFile(dataFolder, picture.id), written);
        if (!written) {
            complete = false;
            co_return;
        }
    }
}

engine::Task OfflineAds::DownloadImg(std::string url, std::filesystem::path bannerPath, bool& written) {
    written = false;
    double wait = kFirstRetryWait;
    for (int retry = 0;; ++retry) {
        engine::DownloadResult picture = co_await GetEngine().Web().Start(url, pictureLimits);
        if (picture.Ok()) {
            GetEngine().Files().WriteAtomically(bannerPath, picture.bytes);
            written = true;
            // Lets the current frame finish before the caller goes on to the next picture.
            co_await engine::EndOfFrame{};
            co_return;
        }
        std::string failure =
            "The banner picture " + OutsideAddress::Printable(url) + " could not be downloaded (" + picture.error + ")";
        // `retry` counts the failures before this one, so at 5 the sixth try has failed, after
        // waits of 62 seconds in all.
        if (retry == kPictureRetries) {
            Log(failure + ": given up after " + std::to_string(kPictureRetries + 1) + " tries");
            co_return;
        }
        Log(failure + ": trying again in " + std::to_string(static_cast<int>(wait)) + " s");
        co_await engine::WaitSeconds{wait};
        wait *= 2;
    }
}

} // namespace ads
