#pragma once

namespace engine {
class GameObject;
class Image;
class SceneValues;
} // namespace engine

namespace ads {
class OfflineAds;
}

namespace scene {

class InterfaceArt;

// The banner strip along the bottom of the editor, "BannerStrip": a themed background and the
// promotional banners' component, which puts its "Offline banner" in the strip. The built-in banners are
// the three sibling apps of the interface art ("ui/banner_0" to "ui/banner_2"). Binds the scene values
// "OfflineAds.configLink" (empty: nothing is downloaded) and "OfflineAds.delay". EditorScene builds it
// before the panels, so that they cover it.
class BannerStripBuilder {
public:
    engine::GameObject* strip = nullptr;
    engine::Image* background = nullptr;
    ads::OfflineAds* offlineAds = nullptr;

    static BannerStripBuilder Build(engine::GameObject& canvas, InterfaceArt& art, engine::SceneValues& values);
};

} // namespace scene
