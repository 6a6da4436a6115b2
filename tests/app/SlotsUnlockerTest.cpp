// The slot window's more-slots button in the app run as Android: unlocked as soon as a video is ready,
// two more slots for a watched video, the minute's wait on the device's clock with its countdown, across
// a restart and with the clock set back, a video closed early, a failed load, and the desktop without one.

#include "UnlockFixture.h"

#include "engine/gui/Label.h"

#include <charconv>

namespace {

using apptest::Unlocking;
using apptest::UnlockStart;
constexpr auto android = engine::PlatformKind::Android;

const char* const locked = "More slots: video is loading…";
const char* const ready = "Watch a video: +2 slots";

class SlotReward : public Unlocking {
protected:
    // Opening the menu shows the editor's interstitial once one has loaded: the person closes it first.
    void OpenSlots() {
        Run("tap-object menuButton\nwait 0.2");
        if (Shown("TestInterstitial"))
            Run("tap-object CloseTestAd\nframes 1");
        Run("tap-object savebutton\nwait 0.2");
        ASSERT_TRUE(Shown("saveLoadWindow"));
    }
    std::string Label() { return app->LabelText("MoreSlots"); }
    bool Pressable() {
        engine::GameObject* button = app->Find("MoreSlots");
        return button && button->GetComponent<engine::Button>()->Interactable();
    }
    std::time_t Clock() { return app->Engine().App().UtcNow(); }
    void WaitForClock(std::time_t moment) {
        while (Clock() < moment)
            app->Script().Frames(1);
        app->Script().Frames(2);
    }
    // The seconds the label counts down, or -1 when it shows a text.
    int SecondsShown() {
        std::string text = Label();
        int seconds = -1;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        return error == std::errc{} && end == text.data() + text.size() ? seconds : -1;
    }
    size_t SlotCount() { return Menu().saveLoadSlots->ChildCount(); }
};

TEST_F(SlotReward, OnAFirstStartTheButtonUnlocksAsSoonAsAVideoIsReady) {
    Start({.platform = android});
    OpenSlots();
    EXPECT_EQ(Label(), locked);
    EXPECT_FALSE(Pressable());
    Wait(1);
    EXPECT_EQ(Label(), ready) << "the stored time 0 is long past";
    EXPECT_TRUE(Pressable());
}

TEST_F(SlotReward, AWatchedVideoAddsTwoSlotsAndTheButtonCountsAMinuteDown) {
    Start({.platform = android});
    Wait(1.2);
    OpenSlots();
    ASSERT_EQ(SlotCount(), 10u);
    Tap("MoreSlots");
    ASSERT_TRUE(Shown("TestRewardedVideo"));
    Run("wait 1\nads reward\nframes 1");
    EXPECT_EQ(SlotCount(), 12u);
    EXPECT_EQ(Settings().GetInt("SlotsCount", 0), 12);
    const int rewardedAt = Settings().GetInt("LastRewardedTime", 0);
    EXPECT_NEAR(double(rewardedAt), double(Clock()), 1);
    EXPECT_EQ(Label(), locked);
    Run("ads close\nframes 1");
    EXPECT_TRUE(Shown("slot12")) << "the window shows the new slots";

    Wait(1.1);
    std::vector<int> countdown;
    while (SecondsShown() >= 0) {
        EXPECT_FALSE(Pressable());
        if (countdown.empty() || countdown.back() != SecondsShown())
            countdown.push_back(SecondsShown());
        app->Script().Frames(10);
    }
    ASSERT_GE(countdown.size(), 50u);
    EXPECT_LE(countdown.front(), 60);
    EXPECT_GE(countdown.front(), 58);
    EXPECT_TRUE(std::is_sorted(countdown.rbegin(), countdown.rend())) << "it only counts down";
    EXPECT_EQ(countdown.back(), 0);
    EXPECT_GT(Clock(), rewardedAt + 60);
    EXPECT_EQ(Label(), ready);
    EXPECT_TRUE(Pressable());
}

TEST_F(SlotReward, ARestartWithinTheMinuteKeepsTheButtonLocked) {
    Start({.platform = android});
    Wait(1.2);
    OpenSlots();
    Tap("MoreSlots");
    Run("ads reward\nads close\nwait 10");
    const int rewardedAt = Settings().GetInt("LastRewardedTime", 0);
    app->Restart();
    Wait(1.2);
    OpenSlots();
    EXPECT_EQ(SlotCount(), 12u);
    EXPECT_GT(SecondsShown(), 0) << Label();
    EXPECT_FALSE(Pressable());
    WaitForClock(rewardedAt + 60);
    EXPECT_FALSE(Pressable()) << "60 seconds after the reward the wait is not over yet";
    WaitForClock(rewardedAt + 61);
    EXPECT_EQ(Label(), ready);
    EXPECT_TRUE(Pressable());
}

// A stored reward time in the past leaves the rest of the minute; one later than the clock (the clock was
// set back) keeps the button locked until the clock has passed it by the whole minute.
TEST_F(SlotReward, TheWaitCountsFromTheStoredRewardOnTheDevicesClock) {
    for (int offset : {-30, 30}) {
        Start({.platform = android});
        const std::time_t rewardedAt = Clock() + offset;
        Settings().SetInt("LastRewardedTime", int(rewardedAt));
        Wait(1.2);
        OpenSlots();
        EXPECT_LE(SecondsShown(), 60 + offset) << offset;
        EXPECT_GE(SecondsShown(), 60 + offset - 2) << offset;
        EXPECT_FALSE(Pressable()) << offset;
        WaitForClock(rewardedAt + 60);
        EXPECT_EQ(SecondsShown(), 0) << offset;
        WaitForClock(rewardedAt + 61);
        EXPECT_EQ(Label(), ready) << offset;
    }
}

TEST_F(SlotReward, AVideoClosedBeforeItsRewardAddsNothingAndTheNextOneUnlocksTheButton) {
    Start({.platform = android});
    Wait(1.2);
    OpenSlots();
    Tap("MoreSlots");
    Run("wait 2\nads close\nframes 2");
    EXPECT_EQ(SlotCount(), 10u);
    EXPECT_EQ(Label(), locked) << "until the next video has loaded";
    EXPECT_FALSE(Pressable());
    Wait(1.1);
    EXPECT_EQ(Label(), ready);
}

TEST_F(SlotReward, AFailedLoadKeepsTheButtonLockedAndTheDesktopHasNoButton) {
    Start({.platform = android});
    Run("ads fail rewarded\nwait 4");
    OpenSlots();
    EXPECT_EQ(Label(), locked);
    EXPECT_FALSE(Pressable());

    Start();
    Wait(1.2);
    OpenSlots();
    EXPECT_FALSE(Shown("MoreSlots")) << "no advertising SDK, no video to watch";
    EXPECT_EQ(SlotCount(), 10u);
}

} // namespace
