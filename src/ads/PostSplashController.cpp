/*
 * Counts launches and, on even ones, carries an interstitial from request to display. The first
 * frame stores the count and schedules Init, which sets `ads` and makes the request; OnPause
 * checks that flag on a return to the app and schedules ShowInterstitial, which clears it.
 */
#include "ads/PostSplashController.h"

#include "ads/AdUnitId.h"
#include "engine/Engine.h"
#include "model/Layers.h"

namespace ads {

void PostSplashController::OnCreate() {
    auto& engine = GetEngine();
    interstitial = InterstitialUnit(sdk, AdUnitId(engine.App().Platform(), ANDROIDinterstitialId, IOSinterstitialId),
                                    engine.GetSettings());
}

void PostSplashController::OnFirstFrame() {
    Invoke(
        "Init", [this] { Init(); }, initDelay);
    auto& settings = GetEngine().GetSettings();
    // Init runs a second later, so it finds the number already set. A first launch stores 1 and is
    // passed over; the second stores 2 and qualifies.
    launchNumber = settings.GetInt(launchNumberKey, 0) + 1;
    settings.SetInt(launchNumberKey, launchNumber);
}

void PostSplashController::Init() {
    if (launchNumber % 2 != 0 || !sdk)
        return;
    ads = true;
    if (layers)
        layers->WhenAdsStarted([this] { RequestInterstitial(); });
    else
        RequestInterstitial();
}

void PostSplashController::RequestInterstitial() { interstitial.Request(); }

void PostSplashController::OnPause(bool paused) {
    if (paused || !ads || GetEngine().GetTime().Now() <= minimumRunTime)
        return;
    if (LoadingScreen)
        LoadingScreen->SetActive(true);
    Invoke(
        "ShowInterstitial", [this] { ShowInterstitial(); }, loadingTime);
}

void PostSplashController::ShowInterstitial() {
    ads = false;
    if (LoadingScreen)
        LoadingScreen->SetActive(false);
    interstitial.Show();
}

void PostSplashController::OnFrame() {
    // Takes the key press out of the input while the picture is up.
    if (LoadingShown())
        GetEngine().GetInput().TakeKeyDown(engine::Key::Escape);
}

bool PostSplashController::LoadingShown() const { return LoadingScreen && LoadingScreen->ActiveSelf(); }

} // namespace ads
