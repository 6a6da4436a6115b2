/*
 * Runs the unlock offer: a second after the first frame, Init sets the texts, shows the button or
 * hides the object, and creates the rewarded video if there is an SDK. The video's callbacks then
 * keep the offer's text in step with its loading, while StartUnlockProcess chooses between video
 * and game. Results arrive through OnSuccessUnlock and OnFailUnlock.
 */
#include "unlock/UnlockController.h"

#include "engine/Engine.h"
#include "engine/gui/Label.h"
#include "localization/Local.h"
#include "model/AdRequestBuilder.h"
#include "model/Layers.h"
#include "platform/services/RewardedVideoAd.h"

namespace unlock {

namespace {

constexpr double initDelaySeconds = 1;

} // namespace

// The unique_ptr rules out a memberwise copy. successUnlock is left out as well, so a copy starts
// at false.
UnlockController::UnlockController(const UnlockController& other)
    : ComponentOf(other), Layers(other.Layers), Button(other.Button), ButtonText(other.ButtonText),
      UnlockPanel(other.UnlockPanel), UnlockText(other.UnlockText), MiniGame(other.MiniGame),
      ANDROIDrewardId(other.ANDROIDrewardId), IOSrewardId(other.IOSrewardId), advertising(other.advertising) {}

UnlockController::UnlockController() = default;

// Defined here because deleting the video needs the complete RewardedVideoAd, which the header
// only declares.
UnlockController::~UnlockController() = default;

void UnlockController::OnFirstFrame() {
    Invoke(
        "Init", [this] { Init(); }, initDelaySeconds);
}

// Runs also when it hides this object: the video is made and requested all the same, once the consent
// step has ended.
void UnlockController::Init() {
    SwitchToGame();
    // A negative HasNewContent hides the offer, 0 gives the unlockall text and a positive value
    // unlocknew. Without Layers the button shows with its text unchanged.
    if (Layers && Layers->HasNewContent < 0) {
        Object().SetActive(false);
    } else {
        if (Button)
            Button->SetActive(true);
        if (ButtonText && Layers)
            ButtonText->SetText(localization::Local::getInstance(GetEngine())
                                    .getText(Layers->HasNewContent != 0 ? localization::Keys::unlocknew
                                                                        : localization::Keys::unlockall));
    }
    if (advertising) {
        // The Android unit serves every platform.
        rewardBasedVideo = CreateVideo(*advertising, ANDROIDrewardId, *this);
        // The video must exist before this point, since RequestRewardBasedVideo does nothing while
        // the pointer is null.
        if (Layers)
            Layers->WhenAdsStarted([this] { RequestRewardBasedVideo(); });
        else
            RequestRewardBasedVideo();
        if (rewardBasedVideo->IsLoaded())
            SwitchToRewarded();
    }
    if (GetEngine().App().IsDevelopmentEnvironmentOnWindows())
        OnSuccessUnlock();
}

void UnlockController::RequestRewardBasedVideo() {
    if (rewardBasedVideo)
        rewardBasedVideo->LoadAd(model::AdRequestBuilder::Build(GetEngine().GetSettings()));
}

void UnlockController::SwitchToRewarded() { SetMessage(localization::Keys::unlockads); }

void UnlockController::SwitchToGame() { SetMessage(localization::Keys::unlockgame); }

void UnlockController::SetMessage(localization::Keys key) {
    if (UnlockText)
        UnlockText->SetText(localization::Local::getInstance(GetEngine()).getText(key));
}

void UnlockController::HandleRewardBasedVideoLoaded() { SwitchToRewarded(); }

void UnlockController::HandleRewardBasedVideoFailedToLoad(const std::string&) { SwitchToGame(); }

// Showing uses up the loaded video, so the text offers the game until another load is reported.
void UnlockController::HandleRewardBasedVideoOpened() { SwitchToGame(); }

void UnlockController::HandleRewardBasedVideoRewarded() {
    RequestRewardBasedVideo();
    OnSuccessUnlock();
}

// A video closed before its reward counts as a failed attempt; after a reward it only asks for the next.
void UnlockController::HandleRewardBasedVideoClosed() {
    if (!successUnlock) {
        SwitchToGame();
        OnFailUnlock();
    }
    RequestRewardBasedVideo();
}

void UnlockController::StartUnlockProcess() {
    if (UnlockPanel)
        UnlockPanel->SetActive(false);
    // With neither a loaded video nor a MiniGame, only the panel closes.
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded())
        rewardBasedVideo->Show();
    else if (MiniGame)
        MiniGame->SetActive(true);
}

void UnlockController::OnSuccessUnlock() {
    // Nothing in this class resets the flag, so after one success a closed video no longer reopens
    // the panel.
    successUnlock = true;
    if (Layers)
        Layers->UnlockAll();
    Object().SetActive(false);
}

void UnlockController::OnFailUnlock() {
    if (UnlockPanel)
        UnlockPanel->SetActive(true);
}

} // namespace unlock
