#pragma once

#include "AppTestKit.h"

#include "ads/OfflineAds.h"
#include "engine/EngineTestKit.h"
#include "engine/gui/Image.h"
#include "engine/image/Texture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// A one-colour PNG of the given size, as a banner picture is served and stored.
inline std::string BannerPicture(int width, int height, uint8_t shade = 180) {
    engine::Texture texture(width, height);
    for (uint8_t& byte : texture.MutableBytes())
        byte = shade;
    std::vector<uint8_t> png = texture.EncodeToPNG();
    return {png.begin(), png.end()};
}

// A banner object of a configuration that every platform may show (addresses and package identifiers
// for all three), with no age limit and the picture address `picture`.
inline nlohmann::json BannerEntry(int id, const std::string& picture) {
    std::string app = "app.sibling" + std::to_string(id);
    return {{"id", id},
            {"rate", 1},
            {"age", 0},
            {"androidBundle", app},
            {"iosBundle", app},
            {"pcBundle", app},
            {"androidUrl", "https://example.invalid/android/" + app},
            {"iosUrl", "https://example.invalid/ios/" + app},
            {"pcUrl", "https://example.invalid/pc/" + app},
            {"banner", picture}};
}

inline std::string BannerConfigText(int version, const std::vector<nlohmann::json>& banners) {
    return nlohmann::json{{"version", version}, {"banners", banners}}.dump(2);
}

// Writes a cached configuration and a picture for each of its banners' ids into a data folder, as an
// earlier download would have left them. Call it before the app starts.
inline void CacheBanners(const std::filesystem::path& dataFolder, int version,
                         const std::vector<nlohmann::json>& banners) {
    enginetest::WriteFileAtomically(dataFolder / "bannersConfig.json", BannerConfigText(version, banners));
    for (const nlohmann::json& banner : banners)
        enginetest::WriteFileAtomically(ads::OfflineAds::Banner::PictureFile(dataFolder, banner["id"].get<int>()),
                                        BannerPicture(64, 10));
}

inline ads::OfflineAds& PromotionalBanners(AppRun& app) {
    return *app.Engine().Scene().FindActive("BannerStrip")->GetComponent<ads::OfflineAds>();
}

// The ids of the banners in rotation, in ascending order.
inline std::vector<int> IdsInRotation(AppRun& app) {
    std::vector<int> ids;
    for (const auto& banner : PromotionalBanners(app).currentBanners)
        ids.push_back(banner->id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The name of the picture the banner shows ("banner_0" built in, "banner7.banner" downloaded), or empty
// when it draws nothing.
inline std::string ShownBanner(AppRun& app) {
    engine::GameObject* view = app.Find("Offline banner");
    auto* image = view ? view->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->Enabled() || !image->GetSprite())
        return {};
    return image->GetSprite()->Name();
}

// The files a data folder holds, by name, in ascending order.
inline std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// True when no write was left half done: the atomic writer's temporary files are gone.
inline bool HoldsNoPartialFile(const std::filesystem::path& folder) {
    std::vector<std::string> names = FilesIn(folder);
    return std::none_of(names.begin(), names.end(),
                        [](const std::string& name) { return name.find(".tmp-") != std::string::npos; });
}

} // namespace apptest
