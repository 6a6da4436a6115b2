/*
 * Loads and shows a single interstitial. Show creates nothing itself, so a first Request must come
 * before it.
 */
#include "ads/InterstitialUnit.h"

#include "model/AdRequestBuilder.h"
#include "platform/services/AdvertisingSdk.h"

namespace ads {

InterstitialUnit::InterstitialUnit(platform::AdvertisingSdk* sdk, std::string unitId, const engine::Settings& settings)
    : sdk(sdk), unitId(std::move(unitId)), settings(&settings) {}

void InterstitialUnit::Request() {
    if (!sdk)
        return;
    if (!interstitial)
        interstitial = sdk->CreateInterstitial(unitId);
    interstitial->LoadAd(model::AdRequestBuilder::Build(*settings));
}

bool InterstitialUnit::Show() {
    if (!interstitial)
        return false;
    // Kept before showing and reloading, so that the result tells whether this call showed an ad.
    bool loaded = interstitial->IsLoaded();
    if (loaded)
        interstitial->Show();
    Request();
    return loaded;
}

} // namespace ads
