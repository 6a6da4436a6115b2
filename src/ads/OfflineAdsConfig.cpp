// Which banners are in rotation: the cached configuration, the age filter and the platform filter.

#include "ads/OfflineAds.h"

#include "engine/Engine.h"
#include "engine/io/FileIO.h"

namespace ads {

namespace {

// Collects the banners of a configuration that the user is old enough for.
class AgeFilter final : public BannerConfig::Target {
public:
    AgeFilter(int userAge, int& version) : userAge(userAge), version(version) {}

    void SetVersion(int value) override { version = value; }
    void AddBanner(const BannerConfig::Entry& entry) override {
        if (userAge < entry.age)
            return;
        auto banner = std::make_shared<OfflineAds::Banner>();
        static_cast<BannerConfig::BannerFacts&>(*banner) = entry;
        banners.push_back(std::move(banner));
    }

    std::vector<std::shared_ptr<OfflineAds::Banner>> banners;

private:
    int userAge;
    int& version;
};

// A banner is shown on a platform only with an address and a package identifier for it, and never when
// it promotes the running app itself.
bool SuitsPlatform(const OfflineAds::Banner& banner, engine::PlatformKind platform, const std::string& runningApp) {
    const std::string& url = platform == engine::PlatformKind::Ios       ? banner.iosUrl
                             : platform == engine::PlatformKind::Android ? banner.androidUrl
                                                                         : banner.pcUrl;
    const std::string& bundle = platform == engine::PlatformKind::Ios       ? banner.iosBundle
                                : platform == engine::PlatformKind::Android ? banner.androidBundle
                                                                            : banner.pcBundle;
    return !url.empty() && !bundle.empty() && bundle != runningApp;
}

} // namespace

void OfflineAds::SetUserAge(int age) {
    userAge = age;
    UpdateBannersFromConfig();
}

void OfflineAds::UpdateBannersFromConfig() {
    currentConfigFile = GetEngine().App().DataFolder() / "bannersConfig.json";
    if (!std::filesystem::exists(currentConfigFile))
        return;
    try {
        ApplyConfig(ParseLocalConfig(currentConfigFile));
    } catch (const std::exception& e) {
        Log("Warning: the cached banner configuration is not used: " + std::string(e.what()));
    }
}

BannerConfig OfflineAds::ParseLocalConfig(const std::filesystem::path& fullPath) {
    std::optional<std::string> text = engine::ReadFileText(fullPath);
    if (!text)
        throw std::runtime_error(fullPath.string() + " cannot be read");
    return BannerConfig::Parse(*text);
}

void OfflineAds::ApplyConfig(const BannerConfig& config) {
    engine::Application& app = GetEngine().App();
    AgeFilter suitable(userAge, currentVersion);
    config.Read(app.DeviceLanguage(), suitable);
    std::erase_if(suitable.banners, [&](const std::shared_ptr<Banner>& banner) {
        return !SuitsPlatform(*banner, app.Platform(), app.PackageIdentifier());
    });
    currentBanners = std::move(suitable.banners);
}

} // namespace ads
