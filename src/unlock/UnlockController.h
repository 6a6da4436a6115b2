#pragma once

#include "engine/scene/Component.h"
#include "localization/Keys.h"
#include "model/RewardedVideoHandler.h"

#include <memory>
#include <string>

namespace engine {
class Label;
}

namespace model {
class Layers;
}

namespace platform {
class AdvertisingSdk;
class RewardedVideoAd;
} // namespace platform

namespace unlock {

// The offer to unlock every part: the editor's unlock button, shown while some parts are locked, and the
// offer panel that a press on a locked part or on that button opens. The offer plays a rewarded video
// when one is loaded and otherwise starts the memory game; an earned reward or a won game unlocks every
// part of every layer for good through the hub. The scene sets its fields; the panel's button calls
// StartUnlockProcess and the game reports its result here.
class UnlockController : public engine::ComponentOf<UnlockController>, private model::RewardedVideoHandler {
public:
    model::Layers* Layers = nullptr;
    engine::GameObject* Button = nullptr;
    engine::Label* ButtonText = nullptr;
    engine::GameObject* UnlockPanel = nullptr;
    engine::Label* UnlockText = nullptr;
    engine::GameObject* MiniGame = nullptr;
    std::unique_ptr<platform::RewardedVideoAd> rewardBasedVideo;
    std::string ANDROIDrewardId;
    std::string IOSrewardId;
    bool successUnlock = false;
    // The advertising SDK that the video comes from; null where the platform has none (the desktop).
    platform::AdvertisingSdk* advertising = nullptr;

    UnlockController();
    // A copy takes what the scene sets; it makes its own video.
    UnlockController(const UnlockController& other);
    ~UnlockController() override;

    // Hides the panel, then plays the loaded video, or else shows the memory game.
    void StartUnlockProcess();
    // Unlocks every part of every layer and hides this component's object with the editor's button.
    void OnSuccessUnlock();
    // Shows the offer again after an attempt that failed.
    void OnFailUnlock();

protected:
    void OnFirstFrame() override;

private:
    void Init();
    void SwitchToGame();
    void SwitchToRewarded();
    void RequestRewardBasedVideo();
    void HandleRewardBasedVideoLoaded() override;
    void HandleRewardBasedVideoFailedToLoad(const std::string& reason) override;
    void HandleRewardBasedVideoOpened() override;
    void HandleRewardBasedVideoRewarded() override;
    void HandleRewardBasedVideoClosed() override;
    void SetMessage(localization::Keys key);
};

} // namespace unlock
