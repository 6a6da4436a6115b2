#pragma once

#include "ads/InterstitialUnit.h"
#include "engine/scene/Component.h"

#include <string>

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
}

namespace ads {

// One interstitial when the user comes back to the app, on every second launch. It counts the launches in
// the stored "launchNumber"; on an even launch it asks for an interstitial of its own ad unit a second
// after its first frame, and the first return to the app after the app's first 40 seconds shows
// `LoadingScreen` for a second, then the interstitial if it has loaded. So at most one per launch. The
// request waits for the hub's StartAds, so that nothing is asked for before the consent step ends.
// Without an SDK (the desktop) no interstitial is ever due. The scene builds the loading picture and sets
// the fields.
class PostSplashController : public engine::ComponentOf<PostSplashController> {
public:
    static constexpr const char* launchNumberKey = "launchNumber";
    // Seconds: from the first frame to Init; the app's running time a return must exceed; the loading
    // picture before the interstitial.
    static constexpr double initDelay = 1;
    static constexpr double minimumRunTime = 40;
    static constexpr double loadingTime = 1;

    engine::GameObject* LoadingScreen = nullptr;
    std::string ANDROIDinterstitialId;
    std::string IOSinterstitialId;
    // An interstitial is due at the next return to the app.
    bool ads = false;
    // This launch's number, from 1.
    int launchNumber = 0;
    InterstitialUnit interstitial;
    // The hub, whose StartAds ends the consent step, and the advertising SDK (none on the desktop).
    model::Layers* layers = nullptr;
    platform::AdvertisingSdk* sdk = nullptr;

    PostSplashController() { SetExecutionOrder(-100); }
    // A copy takes what the scene sets and creates ads of its own.
    PostSplashController(const PostSplashController& other)
        : ComponentOf(other), LoadingScreen(other.LoadingScreen), ANDROIDinterstitialId(other.ANDROIDinterstitialId),
          IOSinterstitialId(other.IOSinterstitialId), layers(other.layers), sdk(other.sdk) {}

    // On an even launch: an interstitial becomes due and is asked for.
    void Init();
    void RequestInterstitial();
    // Ends the loading picture and shows the interstitial if it has loaded; none is due any more.
    void ShowInterstitial();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    // While the loading picture shows, the back key goes nowhere: the interstitial follows in a moment.
    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    bool LoadingShown() const;
};

} // namespace ads
