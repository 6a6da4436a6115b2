/*
 * Keeps the offer of more save slots locked behind a rewarded video and a wait stored in the
 * settings. OnFirstFrame creates the video and requests it unless it is loaded already; once it
 * has loaded, OnFixedStep compares the clock with lastRewardedTime and either counts down or
 * unlocks. A click plays the video, whose reward adds the slots, restarts the wait and requests
 * the next video. `look` records what the label shows, so a steady state writes no text.
 */
#include "saveload/SlotsUnlocker.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "localization/Local.h"
#include "model/AdRequestBuilder.h"
#include "model/Layers.h"
#include "platform/services/RewardedVideoAd.h"
#include "saveload/MenuController.h"

namespace saveload {

namespace {

const std::string lastRewardedTimeKey = "LastRewardedTime";

} // namespace

// The reward time, the timer flag and the look keep their defaults here; OnFirstFrame sets them up
// for the copy as for a fresh object.
SlotsUnlocker::SlotsUnlocker(const SlotsUnlocker& other)
    : ComponentOf(other), MoreSlots(other.MoreSlots), MoreSlotsText(other.MoreSlotsText), Layers(other.Layers),
      MenuController(other.MenuController), ANDROIDrewardId(other.ANDROIDrewardId), IOSrewardId(other.IOSrewardId),
      advertising(other.advertising) {}

SlotsUnlocker::SlotsUnlocker() = default;

// Defined here because destroying the unique_ptr needs the complete RewardedVideoAd, which the
// header only declares.
SlotsUnlocker::~SlotsUnlocker() = default;

// Without an advertising SDK the button stays locked: no video exists and nothing sets
// startUnlockTimer, so OnFixedStep returns at once.
void SlotsUnlocker::OnFirstFrame() {
    LockButton();
    lastRewardedTime = GetEngine().GetSettings().GetInt(lastRewardedTimeKey, 0);
    if (!advertising)
        return;
    // The Android unit serves every platform.
    rewardBasedVideo = CreateVideo(*advertising, ANDROIDrewardId, *this);
    // The first request waits for the end of the consent step.
    if (rewardBasedVideo->IsLoaded())
        startUnlockTimer = true;
    else if (Layers)
        Layers->WhenAdsStarted([this] { RequestRewardBasedVideo(); });
    else
        RequestRewardBasedVideo();
}

void SlotsUnlocker::LockButton() {
    look = Look::Locked;
    if (MoreSlotsText)
        MoreSlotsText->SetText(
            localization::Local::getInstance(GetEngine()).getText(localization::Keys::getmoreslotslocked));
    if (MoreSlots)
        MoreSlots->SetInteractable(false);
}

void SlotsUnlocker::UnlockButton() {
    if (look == Look::Ready)
        return;
    look = Look::Ready;
    if (MoreSlotsText)
        MoreSlotsText->SetText(localization::Local::getInstance(GetEngine()).getText(localization::Keys::getmoreslots));
    if (MoreSlots)
        MoreSlots->SetInteractable(true);
}

// Changes the label only; whether the button can be pressed stays as LockButton or UnlockButton
// left it.
void SlotsUnlocker::ShowSecondsLeft(int64_t seconds) {
    if (look == Look::CountingDown && secondsShown == seconds)
        return;
    look = Look::CountingDown;
    secondsShown = seconds;
    if (MoreSlotsText)
        MoreSlotsText->SetText(std::to_string(seconds));
}

void SlotsUnlocker::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->LoadAd(model::AdRequestBuilder::Build(GetEngine().GetSettings()));
}

int SlotsUnlocker::UnixTime() { return static_cast<int>(GetEngine().App().UtcNow()); }

// A stored reward time later than the clock (the clock set back) keeps the button locked until the clock
// has passed it by the whole wait.
void SlotsUnlocker::OnFixedStep() {
    bool loaded = rewardBasedVideo && rewardBasedVideo->IsLoaded();
    if (!startUnlockTimer && !loaded)
        return;
    // Summed in 64 bits, so adding the wait cannot overflow int. With a reward at 1000, the clock
    // at 1045 gives 15; 1060 gives 0, which still counts as waiting, and 1061 gives -1, which
    // unlocks.
    int64_t secondsLeft = int64_t{lastRewardedTime} + cooldownSeconds - UnixTime();
    if (secondsLeft < 0) {
        UnlockButton();
        startUnlockTimer = false;
    } else if (loaded) {
        ShowSecondsLeft(secondsLeft);
    }
}

void SlotsUnlocker::OnClick() {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        rewardBasedVideo->Show();
}

void SlotsUnlocker::HandleRewardBasedVideoLoaded() { startUnlockTimer = true; }

void SlotsUnlocker::HandleRewardBasedVideoFailedToLoad(const std::string&) { LockButton(); }

void SlotsUnlocker::HandleRewardBasedVideoOpened() { LockButton(); }

void SlotsUnlocker::HandleRewardBasedVideoRewarded() {
    LockButton();
    if (MenuController)
        MenuController->UnlockMoreSlots();
    // The wait starts at the reward, not at the click or the closing of the video.
    lastRewardedTime = UnixTime();
    GetEngine().GetSettings().SetInt(lastRewardedTimeKey, lastRewardedTime);
    RequestRewardBasedVideo();
}

void SlotsUnlocker::HandleRewardBasedVideoClosed() { RequestRewardBasedVideo(); }

} // namespace saveload
