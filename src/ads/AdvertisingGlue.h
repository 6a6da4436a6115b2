#pragma once

#include "ads/InterstitialUnit.h"
#include "engine/scene/Component.h"
#include "model/Advertising.h"
#include "platform/services/BannerView.h"

#include <cfloat>
#include <memory>
#include <string>

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
}

namespace ads {

// The hub's advertising: the advertising SDK's banner along the bottom of the editor and the editor's
// interstitials. While the SDK has no banner (a new one still loading after a size change, or a failed
// load) the promotional banner stands in. A newly loaded SDK banner takes over through a switch: the
// promotional banner goes at once, the SDK banner appears 4 s later, unless the menu panel is open then;
// while the menu panel is open no banner shows. Without an SDK (the desktop) the promotional banner
// always stands in. The hub forwards its advertising operations here; the scene puts it on the hub's
// object and sets both references, and the hub's unit identifiers are the ones it asks for.
class AdvertisingGlue : public engine::ComponentOf<AdvertisingGlue>, public model::Advertising {
public:
    // Seconds after a banner's first load at which the promotional banner is hidden and the SDK's shown.
    static constexpr float hideOfflineAdsDelay = 3.2f;
    static constexpr float startShowAdsDelay = 4;

    model::Layers* layers = nullptr;
    // None on the desktop.
    platform::AdvertisingSdk* sdk = nullptr;
    // Created by the first banner request; replaced after each size change once advertising started.
    std::unique_ptr<platform::BannerView> bannerView;
    InterstitialUnit interstitial;
    bool useOfflineAds = false;
    // Seconds since start; the largest float while no switch is under way.
    float hideOfflineAdsTime = FLT_MAX;
    float startShowAdsTime = FLT_MAX;
    bool offlineHided = false;
    bool onlineShowed = false;

    AdvertisingGlue() = default;
    // A copy takes what the scene sets and creates ads of its own.
    AdvertisingGlue(const AdvertisingGlue& other) : ComponentOf(other), layers(other.layers), sdk(other.sdk) {}

    void StartAds() override;
    void RequestBanner(platform::BannerPosition position) override;
    void ShowBanner() override;
    void HideBanner() override;
    void RequestInterstitial() override;
    bool ShowInterstitial() override;
    void HandleOnAdOpening() override;
    void HandleOnAdLoaded() override;
    void HandleOnAdFailedToLoad() override;
    float BannerHeight() const override;
    void UpdateBannerTimers() override;
    void RecreateBanner() override;

protected:
    void OnCreate() override;

private:
    bool MenuShown() const;
    void ShowPromotionalBanner();
    void HidePromotionalBanner();
    float Now() const;
};

} // namespace ads
