// The editor's unlock button greets the user: it moves back and forth a little once it is shown and in
// view, and then rests at its place, so that an editor left alone draws nothing again.

#include "UnlockFixture.h"

#include <algorithm>
#include <vector>

namespace {

using apptest::Unlocking;

// Motion is judged by sampling the left edge once per simulated frame: a spread of 0 means rest,
// and a larger one means movement. `app` must be filled, by Start or directly, before a helper is
// called.
class UnlockButtonPulse : public Unlocking {
protected:
    // Find gives null while the button is not shown, and the result is dereferenced here, so each
    // test asserts Shown first.
    float ButtonLeft() { return app->Find("unlockButton")->Transform().ScreenRect().x; }
    // The button's left edge after each of `frames` frames.
    std::vector<float> Track(int frames) {
        std::vector<float> lefts;
        for (int frame = 0; frame < frames; ++frame) {
            app->Script().Frames(1);
            lefts.push_back(ButtonLeft());
        }
        return lefts;
    }
    // Largest minus smallest, so samples 100, 88, 95 give 12. The list must not be empty, because
    // both iterators are dereferenced.
    static float Spread(const std::vector<float>& lefts) {
        auto [low, high] = std::minmax_element(lefts.begin(), lefts.end());
        return *high - *low;
    }
    // Counts presented frames, not simulated ones: Track can run 120 frames while this stays
    // unchanged.
    uint64_t Presented() { return app->Engine().PresentedFrameCount(); }
};

TEST_F(UnlockButtonPulse, MovesBackAndForthWhenItAppearsThenRestsAtItsPlaceAndNothingIsDrawn) {
    Start();
    Wait(1.1);
    ASSERT_TRUE(Shown("unlockButton"));
    // Four legs of at most 0.45 s: the greeting is over within 2 s.
    std::vector<float> greeting = Track(120);
    // The button sways only to the left of its place, so the rightmost sample is the place itself.
    float place = *std::max_element(greeting.begin(), greeting.end());
    EXPECT_LT(*std::min_element(greeting.begin(), greeting.end()), place - 10)
        << "the button moves over simulated time, towards the avatar";
    EXPECT_EQ(greeting.back(), place) << "the greeting ends at the button's place";

    uint64_t atRest = Presented();
    EXPECT_EQ(Spread(Track(120)), 0) << "one greeting, then the button keeps still";
    EXPECT_EQ(Presented(), atRest) << "a button at rest keeps no frames coming";

    OpenOffer();
    Tap("CloseUnlockPanel");
    ASSERT_FALSE(Shown("UnlockPanel"));
    EXPECT_EQ(Spread(Track(120)), 0) << "it greets once: back from the offer it keeps still";
    EXPECT_EQ(ButtonLeft(), place);
}

TEST_F(UnlockButtonPulse, AGreetingCoveredByTheOfferStopsAndStartsAgainWhenTheOfferCloses) {
    Start();
    Wait(1.1);
    ASSERT_TRUE(Shown("unlockButton"));
    Wait(0.3);
    // The button appears about a second after the start, so this sample falls some 0.4 s into the
    // greeting, while the button is away from its place. A sample taken at rest would make the
    // EXPECT_NE below fail.
    float midGreeting = ButtonLeft();

    OpenOffer();
    app->Script().Frames(1);
    float underTheOffer = ButtonLeft();
    EXPECT_NE(underTheOffer, midGreeting) << "nobody sees it move under the offer: it goes back to its place";
    EXPECT_EQ(Spread(Track(120)), 0);

    Tap("CloseUnlockPanel");
    ASSERT_FALSE(Shown("UnlockPanel"));
    std::vector<float> greeting = Track(120);
    EXPECT_GT(Spread(greeting), 10) << "in view again, it greets from the start";
    EXPECT_EQ(greeting.back(), underTheOffer) << "and rests where it waited under the offer";
}

TEST_F(UnlockButtonPulse, UnderTheConsentQuestionTheGreetingWaitsForTheAnswer) {
    app = std::make_unique<apptest::AppRun>([](launch::LaunchOptions& options) {
        options.region = "DE";
        options.echoLog = false;
    });
    Wait(1.1);
    // Shown only tells that the object is found, not that it is uncovered, so it holds for the
    // button and the question together.
    ASSERT_TRUE(Shown("unlockButton"));
    ASSERT_TRUE(Shown("gdpryes"));
    EXPECT_EQ(Spread(Track(120)), 0) << "nobody sees the button behind the question";

    Tap("gdpryes");
    ASSERT_FALSE(Shown("gdpryes"));
    EXPECT_GT(Spread(Track(120)), 10) << "the answer uncovers it, and it greets";
}

TEST_F(UnlockButtonPulse, TurnedMidGreetingTheScreenShowsTheGreetingFromTheNewPlace) {
    Start();
    Wait(1.3);
    ASSERT_TRUE(Shown("unlockButton"));
    Run("resize 1920 1080");
    std::vector<float> greeting = Track(150);
    // The resize changes the button's screen position, so the place is read from the last sample
    // after it, when the greeting is over.
    float place = greeting.back();
    // The button is 440 units wide and sways 24 of them.
    float sway = 24 * app->Find("unlockButton")->Transform().ScreenRect().width / 440;
    // The sway scales with the button's width on screen: at 220 pixels it is 24 * 220 / 440 = 12.
    // The 0.01 absorbs float rounding at both ends.
    for (size_t frame = 0; frame < greeting.size(); ++frame) {
        EXPECT_LE(greeting[frame], place + 0.01f) << "frame " << frame;
        EXPECT_GE(greeting[frame], place - sway - 0.01f) << "frame " << frame;
    }
    EXPECT_GT(Spread(greeting), sway / 2) << "it still greets";
}

} // namespace
