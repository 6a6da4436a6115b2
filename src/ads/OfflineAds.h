#pragma once

#include "ads/BannerConfig.h"
#include "engine/backend/HttpClient.h"
#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "model/PromotionalBanners.h"

#include <filesystem>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace ads {

// The app's own promotional banners, shown in the banner strip when the advertising SDK has none. The
// banners come from the scene's defaults, then from the configuration cached in the data folder, then,
// once per start, from a newer configuration downloaded from `configLink` after all its pictures are on
// disk. One of them, chosen at random, shows and changes every `delay` seconds while the banner is
// shown; a press opens the promoted app's address. The hub gives it the user's age at creation and shows
// or hides it (OfflineAds.cpp: the banner view; OfflineAdsConfig.cpp: choosing the banners;
// OfflineAdsDownloads.cpp: the download tasks).
class OfflineAds : public engine::ComponentOf<OfflineAds>, public model::PromotionalBanners {
public:
    // One promotional banner; the scene fills the defaults, configurations the others.
    struct Banner : BannerConfig::BannerFacts {
        std::shared_ptr<engine::Sprite> cashedBanner;

        // The picture: `cashedBanner` when set, else the file PictureFile(dataFolder, id) read with
        // LoadPNG and kept in `cashedBanner`. Null while the file is missing (it is looked for again at the
        // next call); throws engine::ImageError when the file is no picture it can decode.
        std::shared_ptr<engine::Sprite> banner(const std::filesystem::path& dataFolder);
        // "banner" + id + ".banner" in the data folder.
        static std::filesystem::path PictureFile(const std::filesystem::path& dataFolder, int id);
    };

    engine::RectTransform* container = nullptr;
    // What the banner's button is called for the keyboard's focus ring; set by the scene.
    std::function<std::string()> describeBanner;
    engine::Image* bannerView = nullptr;
    std::string configLink;
    int userAge = 18;
    std::vector<std::shared_ptr<Banner>> defBanners;
    int delay = 60;
    int currentVersion = 0;
    std::vector<std::shared_ptr<Banner>> currentBanners;
    std::shared_ptr<Banner> currentBanner;
    std::filesystem::path currentConfigFile;
    AdPosition bannerPosition = AdPosition::BottomLeft;
    int bannerHeight = 0;
    float LastUpdateBanner = -100;
    // The bounds of its downloads: a configuration is small, a picture larger. Tests shorten the timeouts.
    engine::DownloadLimits configLimits{.maxBytes = 1024 * 1024};
    engine::DownloadLimits pictureLimits{.maxBytes = 8 * 1024 * 1024};

    // The hub's calls (model::PromotionalBanners).
    void ShowBanner(int height, AdPosition adPosition) override;
    void HideBanner() override;
    void SetUserAge(int age) override;

    // Applies "bannersConfig.json" from the data folder when there is one; a file that cannot be read
    // leaves the banners as they were, with a warning in the log.
    void UpdateBannersFromConfig();
    // Lays the banner out in the container and, when asked or when none is chosen yet, chooses one.
    void UpdateBanner(bool updateImage);
    // The banner's press: opens the current banner's address for the running platform.
    void OpenUrl();
    // Reads and parses a configuration file; throws std::runtime_error when it cannot be read and
    // BannerConfig::Fault when it is no JSON.
    static BannerConfig ParseLocalConfig(const std::filesystem::path& fullPath);
    // Puts the banners of `config` that suit the user's age, the platform and the device language in
    // rotation; the banner on screen stays until the next change.
    void ApplyConfig(const BannerConfig& config);
    // A sprite of the whole picture in the file (pivot at the centre, 40 pixels per unit, named after the
    // file), or null when there is no such file; throws engine::ImageError when it cannot be decoded.
    static std::shared_ptr<engine::Sprite> LoadPNG(const std::filesystem::path& filePath);
    engine::RectTransform* GetContainer() const { return container; }

    // Downloads the configuration (once per start) and, when it is newer, its pictures, then switches
    // to it.
    engine::Task TryDownloadNewBanners();
    // Fetches the picture of every banner of `config`, one after the other; `complete` tells whether
    // every one was written.
    engine::Task UpdateImages(BannerConfig config, bool& complete);
    // Downloads one picture into `bannerPath`, retrying a failure after 2, 4, 8, 16 and 32 seconds;
    // `written` tells whether it was.
    engine::Task DownloadImg(std::string url, std::filesystem::path bannerPath, bool& written);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void CreateBannerView();
    void MakeBannerViewClickable();
    // Puts a random banner with a picture on screen; banners whose picture is missing or undecodable
    // leave the rotation.
    void ChooseBanner();
    void SizeBannerView();
};

} // namespace ads
