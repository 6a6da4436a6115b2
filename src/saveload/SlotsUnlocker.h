#pragma once

#include "engine/scene/Component.h"
#include "model/RewardedVideoHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Button;
class Label;
} // namespace engine

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
class RewardedVideoAd;
} // namespace platform

namespace saveload {

class MenuController;

// The slot window's button that offers two more save slots for a rewarded video watched to the end. After
// a reward it stays locked for 60 seconds on the device's clock, also across restarts (the moment is
// stored as "LastRewardedTime"); while that wait runs and the next video is ready, its label counts the
// seconds down. The scene puts it on an object that stays active and sets its fields; the button calls
// OnClick.
class SlotsUnlocker : public engine::ComponentOf<SlotsUnlocker>, private model::RewardedVideoHandler {
public:
    static constexpr int cooldownSeconds = 60;

    engine::Button* MoreSlots = nullptr;
    engine::Label* MoreSlotsText = nullptr;
    // The hub, whose start of advertising the first request waits for.
    model::Layers* Layers = nullptr;
    saveload::MenuController* MenuController = nullptr;
    std::unique_ptr<platform::RewardedVideoAd> rewardBasedVideo;
    std::string ANDROIDrewardId;
    std::string IOSrewardId;
    int lastRewardedTime = 0;
    bool startUnlockTimer = false;
    // The advertising SDK that the video comes from; null where the platform has none (the desktop).
    platform::AdvertisingSdk* advertising = nullptr;

    SlotsUnlocker();
    // A copy takes what the scene sets; it makes its own video.
    SlotsUnlocker(const SlotsUnlocker& other);
    ~SlotsUnlocker() override;

    // Plays the loaded video; does nothing while none is loaded.
    void OnClick();
    // Makes the button pressable with the text that offers the slots.
    void UnlockButton();

protected:
    void OnFirstFrame() override;
    void OnFixedStep() override;

private:
    // What the button shows, so that a steady state is not written again on every fixed step.
    enum class Look { Unset, Locked, CountingDown, Ready };

    void LockButton();
    void RequestRewardBasedVideo();
    // The device's clock in whole seconds since 1970-01-01 UTC.
    int UnixTime();
    void HandleRewardBasedVideoLoaded() override;
    void HandleRewardBasedVideoFailedToLoad(const std::string& reason) override;
    void HandleRewardBasedVideoOpened() override;
    void HandleRewardBasedVideoRewarded() override;
    void HandleRewardBasedVideoClosed() override;
    void ShowSecondsLeft(int64_t seconds);

    Look look = Look::Unset;
    int64_t secondsShown = 0;
};

} // namespace saveload
