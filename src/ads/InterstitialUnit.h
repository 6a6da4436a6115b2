#pragma once

#include "platform/services/InterstitialAd.h"

#include <memory>
#include <string>

namespace engine {
class Settings;
}

namespace platform {
class AdvertisingSdk;
}

namespace ads {

// One interstitial ad unit as the app uses it: its SDK interstitial is created by the first request and
// kept, every request carries the stored consent, and a show shows only an interstitial that has finished
// loading and always asks for the next one, so that one is ready at the next occasion. The hub's
// advertising and PostSplashController hold one each. Without an SDK nothing is created or shown.
class InterstitialUnit {
public:
    InterstitialUnit() = default;
    // `sdk` may be null; `settings` holds the stored consent and outlives the unit.
    InterstitialUnit(platform::AdvertisingSdk* sdk, std::string unitId, const engine::Settings& settings);

    // Creates the interstitial if there is none, and loads a request into it.
    void Request();
    // False before the first request; otherwise true when a loaded interstitial was shown. Requests the
    // next one either way.
    bool Show();
    platform::InterstitialAd* Ad() const { return interstitial.get(); }

private:
    platform::AdvertisingSdk* sdk = nullptr;
    std::string unitId;
    const engine::Settings* settings = nullptr;
    std::unique_ptr<platform::InterstitialAd> interstitial;
};

} // namespace ads
