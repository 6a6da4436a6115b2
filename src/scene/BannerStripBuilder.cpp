/*
 * Builds the banner strip and fills its OfflineAds component with built-in banners made from a
 * fixed table of apps. Each table entry is paired with a picture from the interface art, and the
 * result hands the caller pointers to the strip's parts.
 */
#include "scene/BannerStripBuilder.h"

#include "ads/OfflineAds.h"
#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/kit/Widgets.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneText.h"

#include <array>

namespace scene {

namespace {

// The apps the built-in banners promote; their art is drawn with the interface art.
struct SiblingApp {
    int id;
    const char* bundle;
};
// An entry's position, not its id, picks its picture: the first entry has id 1 and uses
// "banner_0". Reordering the table therefore needs the pictures reordered too.
constexpr std::array<SiblingApp, 3> siblingApps{{
    {1, "app.avatarmaker.petpals"},
    {2, "app.avatarmaker.dreamroom"},
    {3, "app.avatarmaker.cupcakechef"},
}};

// A built-in banner opens the sibling app's store page, addressed as the share text's store links are.
std::shared_ptr<ads::OfflineAds::Banner> BuiltInBanner(const SiblingApp& app, std::shared_ptr<engine::Sprite> art) {
    auto banner = std::make_shared<ads::OfflineAds::Banner>();
    banner->id = app.id;
    // One bundle name serves all three platforms; only the store addresses differ.
    banner->androidBundle = banner->iosBundle = banner->pcBundle = app.bundle;
    banner->androidUrl = std::string("https://example.invalid/store/apps/details?id=") + app.bundle;
    banner->iosUrl = std::string("https://example.invalid/app/details?id=") + app.bundle;
    banner->pcUrl = std::string("https://example.invalid/apps/details?id=") + app.bundle;
    banner->cashedBanner = std::move(art);
    return banner;
}

} // namespace

BannerStripBuilder BannerStripBuilder::Build(engine::GameObject& canvas, InterfaceArt& art,
                                             engine::SceneValues& values) {
    BannerStripBuilder built;
    built.strip = &canvas.GetEngine().CreateObject("BannerStrip", &canvas);
    built.background = &engine::Widgets::AddImage(*built.strip, nullptr, engine::Color::White());
    auto& offlineAds = built.strip->AddComponent<ads::OfflineAds>();
    offlineAds.container = &built.strip->Transform();
    engine::Engine& engine = canvas.GetEngine();
    // The text is looked up whenever the function is called, not fixed while the scene is built.
    offlineAds.describeBanner = [&engine] { return SceneText::Text(engine, localization::Keys::promobanner); };
    // An app without a picture is left out. If "banner_1" is missing, defBanners holds ids 1 and
    // 3, so a banner's position there need not match its place in the table.
    for (size_t i = 0; i < siblingApps.size(); ++i)
        if (auto picture = art.Get("banner_" + std::to_string(i)))
            offlineAds.defBanners.push_back(BuiltInBanner(siblingApps[i], std::move(picture)));
    values.Bind("OfflineAds.configLink", offlineAds.configLink);
    values.Bind("OfflineAds.delay", offlineAds.delay);
    built.offlineAds = &offlineAds;
    return built;
}

} // namespace scene
