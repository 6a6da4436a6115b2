#pragma once

#include "platform/services/AdSize.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedVideoAd.h"

#include <memory>
#include <string>

namespace platform {

// The advertising SDK of a mobile platform: it creates the banners, interstitials and rewarded videos of
// ad units named by their unit identifiers. launch::CreatePlatformBackends creates it (the simulated
// SDK when the app runs as Android or iOS; none on the desktop), and the session keeps it until the
// engine is gone. Everything is called and reports on the main thread. The ads it creates belong to the
// caller and must go before the SDK does.
class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    // A banner of `size` at `position` for the current screen; it shows nothing until loaded.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size,
                                                     BannerPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<RewardedVideoAd> CreateRewardedVideo(const std::string& unitId) = 0;
};

} // namespace platform
