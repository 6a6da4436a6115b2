/*
 * Keeps either the SDK's banner or the promotional one on screen, with useOfflineAds telling which
 * of the two ShowBanner and HideBanner act on. Requests and SDK events go out through `layers` and
 * come back here. A load event sets two deadlines, UpdateBannerTimers carries them out as time
 * passes, and RecreateBanner puts everything back to the waiting state. OnCreate has to run before
 * an interstitial is requested, because until then the unit holds no SDK.
 */
#include "ads/AdvertisingGlue.h"

#include "ads/AdUnitId.h"
#include "engine/Engine.h"
#include "model/AdRequestBuilder.h"
#include "model/Layers.h"
#include "platform/services/AdvertisingSdk.h"

namespace ads {

void AdvertisingGlue::OnCreate() {
    auto& engine = GetEngine();
    // Built here and not in the constructor, because `layers` and `sdk` are set from outside after
    // construction.
    interstitial = InterstitialUnit(
        sdk, AdUnitId(engine.App().Platform(), layers->ANDROIDinterstitialId, layers->IOSinterstitialId),
        engine.GetSettings());
}

void AdvertisingGlue::StartAds() {
    // No SDK banner can ever load here, so the promotional banner stands in from the start.
    if (!sdk)
        useOfflineAds = true;
    layers->RequestBanner(layers->GetAdPosition());
    layers->RequestInterstitial();
}

void AdvertisingGlue::RequestBanner(platform::BannerPosition position) {
    if (useOfflineAds)
        ShowPromotionalBanner();
    if (!sdk)
        return;
    // The view and its listeners are made once, and later requests load into the same view.
    // `position` therefore counts only for the request that creates it; a new position needs
    // RecreateBanner.
    if (!bannerView) {
        auto& engine = GetEngine();
        bannerView = sdk->CreateBanner(AdUnitId(engine.App().Platform(), layers->ANDROIDbannerId, layers->IOSbannerId),
                                       platform::AdSize::Smart(), position);
        // The hub's handlers, which come back here.
        bannerView->OnAdFailedToLoad.AddListener([this](const std::string&) { layers->HandleOnAdFailedToLoad(); });
        bannerView->OnAdOpening.AddListener([this] { layers->HandleOnAdOpening(); });
        bannerView->OnAdLoaded.AddListener([this] { layers->HandleOnAdLoaded(); });
    }
    bannerView->LoadAd(model::AdRequestBuilder::Build(GetEngine().GetSettings()));
}

void AdvertisingGlue::HandleOnAdLoaded() {
    useOfflineAds = false;
    HidePromotionalBanner();
    float now = Now();
    // Only the first load after the timers were reset starts a switch. Once the switch is over a load
    // shows the SDK banner, which a failed load in between has hidden.
    if (hideOfflineAdsTime > now) {
        // A load at 10 s sets the deadlines to 13.2 s and 14 s. Both flags are cleared so that
        // each step of UpdateBannerTimers runs once for this switch.
        offlineHided = false;
        onlineShowed = false;
        hideOfflineAdsTime = now + hideOfflineAdsDelay;
        startShowAdsTime = now + startShowAdsDelay;
        if (bannerView)
            bannerView->Hide();
    } else if (onlineShowed && bannerView && !MenuShown()) {
        bannerView->Show();
    }
    layers->SetOffsetMin();
    if (MenuShown())
        HideBanner();
}

void AdvertisingGlue::HandleOnAdFailedToLoad() {
    if (bannerView)
        bannerView->Hide();
    // Stays set until a load succeeds, so that ShowBanner, HideBanner and BannerHeight deal with
    // the promotional banner meanwhile.
    useOfflineAds = true;
    ShowPromotionalBanner();
}

void AdvertisingGlue::HandleOnAdOpening() {
    if (MenuShown())
        HideBanner();
}

void AdvertisingGlue::ShowBanner() {
    if (useOfflineAds)
        ShowPromotionalBanner();
    else if (bannerView)
        bannerView->Show();
}

void AdvertisingGlue::HideBanner() {
    if (useOfflineAds)
        HidePromotionalBanner();
    else if (bannerView)
        bannerView->Hide();
}

void AdvertisingGlue::RequestInterstitial() { interstitial.Request(); }

bool AdvertisingGlue::ShowInterstitial() { return interstitial.Show(); }

float AdvertisingGlue::BannerHeight() const {
    // A view that exists but has no ad to show does not give the height; the hub's calculated one
    // is used until a load succeeds.
    if (!bannerView || useOfflineAds)
        return static_cast<float>(layers->CalculateBannerHeight());
    return bannerView->GetHeightInPixels();
}

// Meant to be called repeatedly. Before the first load both deadlines are FLT_MAX, so neither step
// can run although both flags are still false.
void AdvertisingGlue::UpdateBannerTimers() {
    float now = Now();
    if (now >= hideOfflineAdsTime && !offlineHided) {
        offlineHided = true;
        HidePromotionalBanner();
    }
    if (now >= startShowAdsTime && !onlineShowed && bannerView) {
        // Set even when the menu keeps the banner hidden: the switch counts as over, and a later
        // ShowBanner or load brings the banner up.
        onlineShowed = true;
        if (!MenuShown())
            bannerView->Show();
    }
}

// The old view must be gone before the request, since RequestBanner creates one only when
// bannerView is null. The flag is set first too, so that the request shows the promotional banner
// while the new view loads. FLT_MAX drops deadlines of the old view and lets the next load start a
// switch.
void AdvertisingGlue::RecreateBanner() {
    if (bannerView) {
        bannerView->Hide();
        bannerView->Destroy();
        bannerView.reset();
    }
    useOfflineAds = true;
    hideOfflineAdsTime = FLT_MAX;
    startShowAdsTime = FLT_MAX;
    layers->RequestBanner(layers->GetAdPosition());
    if (MenuShown())
        HideBanner();
}

bool AdvertisingGlue::MenuShown() const { return layers->menuPanel && layers->menuPanel->ActiveInHierarchy(); }

void AdvertisingGlue::ShowPromotionalBanner() {
    // Dividing by the canvas scale turns pixels into canvas units, and the cast drops the
    // fraction: 100 pixels at scale 1.5 give 66.
    if (layers->offlineAds)
        layers->offlineAds->ShowBanner(static_cast<int>(layers->CalculateBannerHeight() / layers->CanvasScale()),
                                       layers->GetOfflineAdPosition());
}

void AdvertisingGlue::HidePromotionalBanner() {
    if (layers->offlineAds)
        layers->offlineAds->HideBanner();
}

float AdvertisingGlue::Now() const { return static_cast<float>(GetEngine().GetTime().Now()); }

} // namespace ads
