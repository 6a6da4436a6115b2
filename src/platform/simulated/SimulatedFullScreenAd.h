#pragma once

#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedVideoAd.h"
#include "platform/simulated/SimulatedAd.h"

#include <type_traits>

namespace platform {

class SimulatedAdNetwork;

// An interstitial or a rewarded video of the simulated SDK (`Interface` says which): loaded by its
// network's answer, shown by the network over the whole app until it closes. A video earns one Reward of
// type "reward" and amount 1. SimulatedAdvertisingSdk creates it.
template <class Interface> class SimulatedFullScreenAd final : public Interface, public SimulatedAd {
public:
    static constexpr bool isVideo = std::is_same_v<Interface, RewardedVideoAd>;

    SimulatedFullScreenAd(SimulatedAdNetwork& network, std::string unitId);
    ~SimulatedFullScreenAd() override;

    void LoadAd(const AdRequest& request) override;
    bool IsLoaded() const override { return loaded; }
    void Show() override;

    void Answer(bool filled) override;

private:
    SimulatedAdNetwork& network;
    bool loaded = false;
};

using SimulatedInterstitialAd = SimulatedFullScreenAd<InterstitialAd>;
using SimulatedRewardedVideoAd = SimulatedFullScreenAd<RewardedVideoAd>;

} // namespace platform
