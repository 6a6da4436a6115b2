#pragma once

#include "platform/services/BannerView.h"

namespace model {

// The editor's advertising as the hub drives it: the advertising SDK's banner along the bottom edge, with
// the promotional banner standing in while the SDK has none, and the interstitials. It sits above the
// model (ads/AdvertisingGlue), so the scene hands it to the hub through this; the hub's advertising
// operations forward here. Without an SDK (the desktop) only the promotional banner shows.
class Advertising {
public:
    virtual ~Advertising() = default;

    // Asks for the first banner and interstitial; again after each new consent answer.
    virtual void StartAds() = 0;
    // Shows the promotional banner when it stands in, and loads the SDK banner, creating it at `position`.
    virtual void RequestBanner(platform::BannerPosition position) = 0;
    // Show or hide whichever banner is current.
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void RequestInterstitial() = 0;
    // Shows the interstitial when it has finished loading (true then), and asks for the next one.
    virtual bool ShowInterstitial() = 0;
    // The SDK banner's events.
    virtual void HandleOnAdOpening() = 0;
    virtual void HandleOnAdLoaded() = 0;
    virtual void HandleOnAdFailedToLoad() = 0;
    // The height in screen pixels of the strip that the current banner needs under the editor.
    virtual float BannerHeight() const = 0;
    // The switch from the promotional to a newly loaded SDK banner, run after every frame once
    // advertising has started; it changes nothing when no step is due.
    virtual void UpdateBannerTimers() = 0;
    // The screen changed size after advertising started: a new SDK banner for the new width loads while
    // the promotional banner shows.
    virtual void RecreateBanner() = 0;
};

} // namespace model
