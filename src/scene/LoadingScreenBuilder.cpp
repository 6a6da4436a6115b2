/*
 * Builds a hidden cover screen and, beside it on the canvas, the controller that receives it. The
 * two are siblings, so hiding the screen does not deactivate the controller. The controller also
 * gets the hub and the SDK pointer as passed in, which may be null.
 */
#include "scene/LoadingScreenBuilder.h"

#include "ads/PostSplashController.h"
#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Image.h"
#include "engine/gui/kit/Widgets.h"
#include "scene/InterfaceArt.h"
#include "ui/Theme.h"

namespace scene {

namespace {

constexpr float iconSide = 420;

} // namespace

ads::PostSplashController& LoadingScreenBuilder::Build(engine::GameObject& canvas, InterfaceArt& art, ui::Theme& theme,
                                                       model::Layers& layers, platform::AdvertisingSdk* sdk,
                                                       engine::SceneValues& values) {
    auto& engine = canvas.GetEngine();
    engine::GameObject& screen = engine::Widgets::FillingChild(canvas, "LoadingScreen");
    // White is only the starting colour: joining the theme's Backgrounds list is what lets the
    // theme recolour the cover along with its other backgrounds.
    theme.Backgrounds.push_back(
        &engine::Widgets::AddImage(screen, nullptr, engine::Color::White(), engine::CatchPresses::Yes));
    engine::GameObject& icon = engine.CreateObject("AppIcon", &screen);
    icon.Transform().SetSizeDelta({iconSide, iconSide});
    engine::Widgets::AddImage(icon, art.Get("app_icon"), engine::Color::White()).SetPreserveAspect(true);
    screen.SetActive(false);

    engine::GameObject& object = engine.CreateObject("PostSplashController", &canvas);
    auto& controller = object.AddComponent<ads::PostSplashController>();
    controller.LoadingScreen = &screen;
    controller.layers = &layers;
    controller.sdk = sdk;
    controller.ANDROIDinterstitialId = "test/android/interstitial-on-return";
    controller.IOSinterstitialId = "test/ios/interstitial-on-return";
    // Bound after the defaults are assigned; the other way round, the assignments would overwrite
    // any value the binding had put there.
    values.Bind("PostSplashController.ANDROIDinterstitialId", controller.ANDROIDinterstitialId);
    values.Bind("PostSplashController.IOSinterstitialId", controller.IOSinterstitialId);
    return controller;
}

} // namespace scene
