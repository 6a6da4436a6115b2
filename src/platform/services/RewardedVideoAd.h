#pragma once

#include "platform/services/FullScreenAd.h"

#include <string>

namespace platform {

// What a watched video earns, as the ad unit names and counts it.
struct Reward {
    std::string type;
    double amount = 0;
};

// A full-screen video that earns the user a reward when watched to the end. The reward comes before the
// close; a video closed early earns nothing.
class RewardedVideoAd : public FullScreenAd {
public:
    engine::Event<const Reward&> OnUserEarnedReward;
};

} // namespace platform
