#pragma once

#include <memory>
#include <string>

namespace platform {
class AdvertisingSdk;
class RewardedVideoAd;
} // namespace platform

namespace model {

// What a component that offers rewarded videos answers to their events: the unlock offer and the slot
// reward each hold a video of their own and handle it in their own way. CreateVideo subscribes the five
// handlers, in this order, to a new video.
class RewardedVideoHandler {
public:
    // A video of the unit `unitId` from `sdk` whose events call `handler`, which must outlive it.
    static std::unique_ptr<platform::RewardedVideoAd>
    CreateVideo(platform::AdvertisingSdk& sdk, const std::string& unitId, RewardedVideoHandler& handler);

    virtual void HandleRewardBasedVideoLoaded() = 0;
    virtual void HandleRewardBasedVideoFailedToLoad(const std::string& reason) = 0;
    virtual void HandleRewardBasedVideoOpened() = 0;
    virtual void HandleRewardBasedVideoRewarded() = 0;
    virtual void HandleRewardBasedVideoClosed() = 0;

protected:
    ~RewardedVideoHandler() = default;
};

} // namespace model
