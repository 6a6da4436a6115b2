/*
 * Makes a rewarded video from the SDK and forwards its five events to the handler, each through a
 * small listener that holds only a plain pointer.
 */
#include "model/RewardedVideoHandler.h"

#include "platform/services/AdvertisingSdk.h"
#include "platform/services/RewardedVideoAd.h"

namespace model {

std::unique_ptr<platform::RewardedVideoAd> RewardedVideoHandler::CreateVideo(platform::AdvertisingSdk& sdk,
                                                                             const std::string& unitId,
                                                                             RewardedVideoHandler& handler) {
    auto video = sdk.CreateRewardedVideo(unitId);
    RewardedVideoHandler* to = &handler;
    video->OnAdLoaded.AddListener([to] { to->HandleRewardBasedVideoLoaded(); });
    video->OnAdFailedToLoad.AddListener(
        [to](const std::string& reason) { to->HandleRewardBasedVideoFailedToLoad(reason); });
    video->OnAdOpening.AddListener([to] { to->HandleRewardBasedVideoOpened(); });
    // The reward's details are dropped here: a handler learns that a reward was earned, and
    // decides itself what it is worth.
    video->OnUserEarnedReward.AddListener([to](const platform::Reward&) { to->HandleRewardBasedVideoRewarded(); });
    video->OnAdClosed.AddListener([to] { to->HandleRewardBasedVideoClosed(); });
    return video;
}

} // namespace model
