#pragma once

namespace ads {
class PostSplashController;
}

namespace engine {
class GameObject;
class SceneValues;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
}

namespace ui {
class Theme;
}

namespace scene {

class InterfaceArt;

// The interstitial on a return to the app: the PostSplashController on an object of its own, with the
// hub, the advertising SDK (none on the desktop) and the scene values
// "PostSplashController.ANDROIDinterstitialId" and "PostSplashController.IOSinterstitialId", and its
// `LoadingScreen`, hidden: the whole screen in the theme's background with the app's icon in the middle,
// taking every press. EditorScene builds it last, so that the picture covers everything the app draws.
class LoadingScreenBuilder {
public:
    static ads::PostSplashController& Build(engine::GameObject& canvas, InterfaceArt& art, ui::Theme& theme,
                                            model::Layers& layers, platform::AdvertisingSdk* sdk,
                                            engine::SceneValues& values);
};

} // namespace scene
