/*
 * Turns loading and showing into calls on the network, with one template for both kinds of ad. A
 * filled Answer sets `loaded` and a successful Show spends it, so each showing needs its own load.
 * The destructor has the network forget the ad, because the callbacks given to it hold `this`.
 */
#include "platform/simulated/SimulatedFullScreenAd.h"

#include "platform/simulated/SimulatedAdNetwork.h"

#include <functional>

namespace platform {

template <class Interface>
SimulatedFullScreenAd<Interface>::SimulatedFullScreenAd(SimulatedAdNetwork& network, std::string unitId)
    : SimulatedAd(isVideo ? AdFormat::Rewarded : AdFormat::Interstitial, std::move(unitId)), network(network) {}

template <class Interface> SimulatedFullScreenAd<Interface>::~SimulatedFullScreenAd() { network.Forget(*this); }

template <class Interface> void SimulatedFullScreenAd<Interface>::LoadAd(const AdRequest& request) {
    network.RequestLoad(*this, request);
}

template <class Interface> void SimulatedFullScreenAd<Interface>::Show() {
    if (!loaded) {
        network.Log("ad not shown " + AdFormatName(Format()) + ": not loaded");
        return;
    }
    // Stays empty for an interstitial, whose interface need not have a reward event.
    std::function<void()> rewarded;
    if constexpr (isVideo)
        rewarded = [this] { this->OnUserEarnedReward.Invoke(Reward{"reward", 1}); };
    // When another ad is in the way `loaded` stays true, so Show can be tried again without a new
    // load.
    if (network.ShowFullScreen(
            *this, [this] { this->OnAdOpening.Invoke(); }, [this] { this->OnAdClosed.Invoke(); }, std::move(rewarded)))
        loaded = false;
}

template <class Interface> void SimulatedFullScreenAd<Interface>::Answer(bool filled) {
    loaded = filled;
    if (filled)
        this->OnAdLoaded.Invoke();
    else
        this->OnAdFailedToLoad.Invoke(SimulatedAdNetwork::noFill);
}

// The member definitions are in this source file, so other files can link only against the kinds
// instantiated here.
template class SimulatedFullScreenAd<InterstitialAd>;
template class SimulatedFullScreenAd<RewardedVideoAd>;

} // namespace platform
