// The memory game in the running app, played as a person with a perfect memory would: the deal and the
// reveal, the turns of one card, of a mismatch and of the same card twice, the timer, winning, losing,
// the time limit against the last pair, hiding the game, and its board on every screen.

#include "UnlockFixture.h"

#include "engine/gui/Label.h"

#include <set>

namespace {

using apptest::Unlocking;
using apptest::UnlockStart;

// A pair that is not on the board: the first card of two pairs.
std::pair<size_t, size_t> AMismatch(const std::vector<std::pair<size_t, size_t>>& pairs) {
    // Takes the first card of each of the first two pairs, so the list must hold at least two
    // pairs.
    return {pairs[0].first, pairs[1].first};
}

// Pictures are compared by sprite name, so the test first makes sure that the twenty names differ.
// Otherwise two different pictures could count as one and the check for six per deal would fail
// without cause.
TEST_F(Unlocking, EveryDealPutsSixPicturesOfTheSceneOnTwoCardsEach) {
    Start();
    Wait(1.1);
    ASSERT_GE(Game().Sprites.size(), 20u) << "the scene's pictures";
    Game().Sprites.resize(20);
    std::set<std::string> pictures;
    for (const auto& sprite : Game().Sprites)
        pictures.insert(sprite->Name());
    ASSERT_EQ(pictures.size(), 20u) << "the pictures are all different";
    std::set<std::set<std::string>> deals;
    // Six pictures out of twenty can be chosen in 38,760 ways, so four even draws giving the same
    // set would be extremely unlikely. One difference among the four deals is enough to pass.
    for (int game = 0; game < 4; ++game) {
        OpenGame();
        std::set<std::string> dealt;
        for (const auto& [first, second] : MemorisePairs()) {
            EXPECT_TRUE(pictures.contains(FaceOf(first))) << FaceOf(first);
            // Only the first card of each pair is recorded. The set drops repeats, so a size of
            // six means that no picture was used for two pairs.
            dealt.insert(FaceOf(first));
        }
        EXPECT_EQ(dealt.size(), 6u);
        deals.insert(dealt);
        // The game has to be closed before the next round, because OpenGame starts from the
        // editor.
        Tap("CloseMiniGame");
        ASSERT_FALSE(Shown("MiniGame"));
    }
    EXPECT_GT(deals.size(), 1u) << "the deals differ";
}

TEST_F(Unlocking, TheCardsShowTheirFacesForFourSecondsWhileTheTimerStaysAtSixty) {
    Start();
    Wait(1.1);
    OpenOffer();
    Tap("StartUnlockProcess");
    EXPECT_EQ(app->LabelText("Timer"), "60");
    EXPECT_TRUE(FaceUp(0));
    EXPECT_FALSE(FaceUp(11)) << "the cards turn up one by one";
    // The turning up is staggered: card 0 is up at once and card 11 is not, but 0.7 s later the
    // whole board is.
    Wait(0.7);
    for (size_t card = 0; card < cardCount; ++card)
        EXPECT_TRUE(FaceUp(card)) << card;
    // Together with the 0.7 s above this is 4.5 s after the start, when the last card is still up
    // and play has not begun.
    Wait(3.8);
    EXPECT_TRUE(FaceUp(11)) << "four seconds face up";
    EXPECT_FALSE(Game().gameStarted);
    Tap("Card3");
    EXPECT_TRUE(FaceUp(0)) << "no taps while the cards are shown";
    // Goes frame by frame to stop on the very frame in which play begins; a fixed wait could
    // overshoot it, and the check for a play time of exactly 0 would fail.
    while (!Game().gameStarted) {
        EXPECT_EQ(app->LabelText("Timer"), "60");
        app->Script().Frames(1);
    }
    for (size_t card = 0; card < cardCount; ++card)
        EXPECT_FALSE(FaceUp(card)) << card;
    EXPECT_EQ(Game().time, 0) << "play time counts from the last turn only";
    Wait(0.5);
    // 60 - 0.5 leaves 59.5, shown as 59: the label drops the fraction and does not round it.
    EXPECT_EQ(app->LabelText("Timer"), "59");
}

TEST_F(Unlocking, ALoneCardTurnsDownAfterThreeSeconds) {
    Start();
    Wait(1.1);
    StartPlaying();
    Tap("Card5");
    EXPECT_TRUE(FaceUp(5));
    // The two waits bracket the limit: at about 2.9 s the card is still up, at about 3.05 s it is
    // down.
    Wait(2.9);
    EXPECT_TRUE(FaceUp(5));
    Wait(0.15);
    EXPECT_FALSE(FaceUp(5));
    EXPECT_TRUE(OnTheBoard(5));
}

TEST_F(Unlocking, AMismatchShowsForATenthOfASecondAndTheSameCardTwiceIsAMiss) {
    Start();
    Wait(1.1);
    auto pairs = StartPlaying();
    auto [first, second] = AMismatch(pairs);
    Tap(CardName(first));
    Tap(CardName(second));
    EXPECT_TRUE(FaceUp(first));
    EXPECT_TRUE(FaceUp(second));
    // Brackets the tenth of a second: the cards are up after 0.05 s and down after 0.12 s.
    Wait(0.05);
    EXPECT_TRUE(FaceUp(second)) << "still visible";
    Wait(0.07);
    EXPECT_FALSE(FaceUp(first));
    EXPECT_FALSE(FaceUp(second));
    EXPECT_TRUE(OnTheBoard(first) && OnTheBoard(second));

    // The second tap hits the card that is already selected. It must neither match itself, which
    // would take it off the board, nor stay selected for the next turn.
    Tap(CardName(first));
    Tap(CardName(first));
    Wait(0.15);
    EXPECT_FALSE(FaceUp(first)) << "the card itself is no partner";
    EXPECT_TRUE(OnTheBoard(first));
    EXPECT_EQ(Game().selected, nullptr);

    // Uses a pair that the mismatch did not touch. That it goes at once shows that the two misses
    // left no card selected.
    TapPair(pairs[2]);
    EXPECT_FALSE(OnTheBoard(pairs[2].first));
    EXPECT_FALSE(OnTheBoard(pairs[2].second));
}

TEST_F(Unlocking, FindingEveryPairInTimeUnlocksEverythingHalfASecondLater) {
    StartOnAPhoneWithoutVideos();
    Wait(1.1);
    PlayToWin();
    // The cards are gone before the result is handled, so the test can look at the state in
    // between.
    for (size_t card = 0; card < cardCount; ++card)
        EXPECT_FALSE(OnTheBoard(card)) << card;
    EXPECT_TRUE(Shown("MiniGame")) << "the finished board shows for half a second";
    // Still half of the parts, as at the start: the win is already decided, but the unlocking
    // waits for the same half second as the closing of the window.
    EXPECT_EQ(Settings().GetInt("unlocks-hair", 0), Hub().layersDictionary.Find("hair")->partsNum / 2);
    EXPECT_EQ(Game().winner, unlock::Player::Human);
    Wait(0.5);
    EXPECT_FALSE(Shown("MiniGame"));
    EXPECT_FALSE(Shown("UnlockPanel"));
    EXPECT_FALSE(Shown("UnlockController"));
    ExpectEveryPartUnlocked();
    ExpectNoLockedCell();
    EXPECT_EQ(InterstitialsShown(), 0);
}

TEST_F(Unlocking, RunningOutOfTimeLosesOpensTheOfferAgainAndAsksForAnInterstitial) {
    // Shortens the game from sixty seconds to five through the scene's own value, so that the loss
    // comes soon.
    StartOnAPhoneWithoutVideos({.sceneValues = {"MemoryGameController.partTime=5"}});
    Wait(1.1);
    auto pairs = StartPlaying();
    TapPair(pairs[0]);
    // Leaves the loop with less than a second to play: at a time of 4.02, for instance, 0.98 s is
    // left, which the label shows as 0 while the game still runs.
    while (Game().partTime - Game().time >= 1)
        app->Script().Frames(1);
    EXPECT_TRUE(Game().gameStarted);
    EXPECT_EQ(app->LabelText("Timer"), "0") << "the last fraction of a second";
    while (Game().gameStarted)
        app->Script().Frames(1);
    // The game ends only once the time has gone past the limit, so a label at 0 is not yet a loss.
    EXPECT_GT(Game().time, Game().partTime);
    EXPECT_EQ(Game().winner, unlock::Player::AI);
    EXPECT_TRUE(Shown("MiniGame"));
    Wait(0.5);
    EXPECT_FALSE(Shown("MiniGame"));
    EXPECT_TRUE(Shown("UnlockPanel"));
    EXPECT_EQ(app->LabelText("UnlockText"), "Win a one-minute memory game to unlock all parts!");
    EXPECT_EQ(InterstitialsShown(), 1);
    // A loss leaves the stored unlocks where they were, at half of the parts.
    EXPECT_EQ(Settings().GetInt("unlocks-hair", 0), Hub().layersDictionary.Find("hair")->partsNum / 2);
}

// The time limit is tested before the board: the last pair, still turning when the time runs out, loses,
// and the game ends once.
TEST_F(Unlocking, TheLastPairRemovedWhenTheTimeRunsOutLoses) {
    StartOnAPhoneWithoutVideos({.sceneValues = {"MemoryGameController.partTime=5"}});
    Wait(1.1);
    auto pairs = StartPlaying();
    // Stops one short, so exactly one pair stays on the board for the race against the clock.
    for (size_t pair = 0; pair + 1 < pairs.size(); ++pair)
        TapPair(pairs[pair]);
    // Runs frames until at most the given number of seconds is left. It needs a running game: if
    // the time stood still, the loop would not end.
    auto waitUntilLeft = [this](float seconds) {
        while (Game().partTime - Game().time > seconds)
            app->Script().Frames(1);
    };
    // The first card goes up with 0.3 s left. That is far less than the three seconds after which
    // a lone card turns down, so it is still selected when its partner is tapped.
    waitUntilLeft(0.3f);
    Tap(CardName(pairs.back().first));
    // Two frames before the time runs out: the tap lands in time, its cards turn after the limit.
    waitUntilLeft(0.06f);
    Tap(CardName(pairs.back().second));
    // Long enough for the tenth of a second that the two cards stay up, which by now ends after
    // the limit.
    Wait(0.15);
    EXPECT_FALSE(OnTheBoard(pairs.back().second)) << "the pair went";
    EXPECT_EQ(Game().winner, unlock::Player::AI);
    // The result takes half a second to show, so a full second leaves room for a second result, if
    // there were one, to reach the count of interstitials.
    Wait(1);
    EXPECT_FALSE(Shown("MiniGame"));
    EXPECT_TRUE(Shown("UnlockPanel"));
    EXPECT_TRUE(Shown("UnlockController"));
    EXPECT_EQ(InterstitialsShown(), 1) << "one result, one interstitial";
}

TEST_F(Unlocking, HidingTheGameEndsItWithoutAResultAndTheNextGameStartsAfresh) {
    StartOnAPhoneWithoutVideos({.sceneValues = {"MemoryGameController.partTime=5"}});
    Wait(1.1);
    auto pairs = StartPlaying();
    // Leaves one card selected when the game is hidden, so the next game has something to clear.
    Tap(CardName(pairs[0].first));
    Run("key escape");
    EXPECT_FALSE(Shown("MiniGame")) << "back hides the game first";
    EXPECT_FALSE(Shown("UnlockPanel"));
    EXPECT_FALSE(app->Engine().App().QuitRequested());
    // Seven seconds outlast the five-second limit: a timer that ran on while hidden would have
    // lost the game and opened the offer by now.
    Wait(7);
    EXPECT_FALSE(Shown("UnlockPanel")) << "no result: no new offer";
    EXPECT_EQ(InterstitialsShown(), 0);

    OpenGame();
    EXPECT_EQ(app->LabelText("Timer"), "5");
    EXPECT_EQ(Game().selected, nullptr) << "a card left face up by the abandoned game does not count";
    EXPECT_EQ(Game().selectedTimer, 0);
    for (size_t card = 0; card < cardCount; ++card)
        EXPECT_TRUE(OnTheBoard(card)) << card;
    MemorisePairs();
    // The second game is closed later in its course than the first and with no card tapped. The
    // six seconds that follow again outlast the limit.
    Wait(dealSeconds - revealSeconds);
    Tap("CloseMiniGame");
    EXPECT_FALSE(Shown("MiniGame"));
    Wait(6);
    EXPECT_FALSE(Shown("UnlockPanel"));
    EXPECT_EQ(InterstitialsShown(), 0);
    // The same key that only hid the game earlier now asks to quit, since nothing is open in front
    // of the editor.
    Run("key escape");
    EXPECT_TRUE(app->Engine().App().QuitRequested()) << "with the game gone, back leaves the bare editor";
}

// The size is in pixels. phone says whether the minimum size for touch applies; on the other
// screens only the fit is checked.
struct Screen {
    int width;
    int height;
    float dpi;
    bool phone;
};
const Screen screens[] = {{720, 1280, 320, true},   {1080, 1920, 480, true},  {1440, 3120, 560, true},
                          {2048, 1536, 264, false}, {1536, 2048, 264, false}, {1920, 1080, 160, false},
                          {800, 800, 160, false}};

// Allows half a pixel on each side, so that fractions left by scaling the layout do not count as
// sticking out.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// The offer, the game and their buttons fit every screen, with the board 4 x 3 on portrait and square
// screens and 6 x 2 on landscape ones, and everything a finger presses is at least 48 dp on the phones.
TEST_F(Unlocking, TheOfferAndTheBoardFitEveryScreenWithButtonsOfFortyEightDp) {
    for (const Screen& screen : screens) {
        std::string what = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        Start({.width = screen.width, .height = screen.height, .dpi = screen.dpi});
        Wait(1.1);
        engine::Rect whole{0, 0, float(screen.width), float(screen.height)};
        // Turns 48 dp into pixels at 160 dots per inch to the unit: 96 pixels at 320 dpi, 144 at
        // 480 and 168 at 560.
        float minimum = 48 * screen.dpi / 160;
        // Checks one pressable object and hands back its rectangle for further checks. The smaller
        // side is measured, so a wide but flat button does not pass. The windows and the timer
        // pill are not pressed and go through Inside alone.
        auto check = [&](const std::string& name) {
            engine::Rect rect = app->Find(name)->Transform().ScreenRect();
            EXPECT_TRUE(Inside(rect, whole)) << what << " " << name;
            if (screen.phone) {
                EXPECT_GE(std::min(rect.width, rect.height), minimum - 0.5f) << what << " " << name;
            }
            return rect;
        };
        check("unlockButton");
        OpenOffer();
        EXPECT_TRUE(Inside(app->Find("UnlockWindow")->Transform().ScreenRect(), whole)) << what;
        check("StartUnlockProcess");
        check("CloseUnlockPanel");
        Tap("StartUnlockProcess");
        engine::Rect window = app->Find("MiniGameWindow")->Transform().ScreenRect();
        EXPECT_TRUE(Inside(window, whole)) << what;
        check("CloseMiniGame");
        EXPECT_TRUE(Inside(app->Find("TimerPill")->Transform().ScreenRect(), window)) << what;
        // Counts the grid by its distinct corners: cards in one column share x and cards in one
        // row share y. Rounding keeps tiny float differences from adding a column or row.
        std::set<float> columns, rows;
        for (size_t card = 0; card < cardCount; ++card) {
            engine::Rect rect = check(CardName(card));
            EXPECT_TRUE(Inside(rect, window)) << what << " card " << card;
            columns.insert(std::round(rect.x));
            rows.insert(std::round(rect.y));
        }
        // The width must exceed the height, so the square 800 x 800 screen counts as portrait and
        // gets four columns and three rows.
        bool landscape = screen.width > screen.height;
        EXPECT_EQ(columns.size(), landscape ? 6u : 4u) << what;
        EXPECT_EQ(rows.size(), landscape ? 2u : 3u) << what;
    }
}

// On a phone the SDK's banner is drawn over the app, the offer and the game included: their windows and
// every card keep above it, on every screen and after a turn of the screen, which brings a banner of
// another height.
TEST_F(Unlocking, TheOfferAndTheGameStayClearOfTheSdkBanner) {
    const Screen onAPhone[] = {{1280, 720, 320, true},  {1920, 1080, 480, true},  {3120, 1440, 560, true},
                               {1080, 1920, 480, true}, {2048, 1536, 264, false}, {800, 800, 160, false}};
    for (const Screen& screen : onAPhone) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        StartOnAPhoneWithoutVideos({.width = screen.width, .height = screen.height, .dpi = screen.dpi});
        // Gives the banner time to load. The check after it ends the test if there is none,
        // because the lambda below dereferences the banner it looks up.
        Wait(6);
        ASSERT_TRUE(Shown("TestBanner")) << "the SDK banner is online";
        // Screen y grows downwards, so the lower edge of the object may reach the banner's top
        // edge but not pass it. The banner is looked up on each call, as the turn below brings
        // another one.
        auto expectAboveTheBanner = [this](const std::string& name) {
            engine::Rect rect = app->Find(name)->Transform().ScreenRect();
            EXPECT_LE(rect.y + rect.height, app->Find("TestBanner")->Transform().ScreenRect().y + 0.5f) << name;
        };
        OpenOffer();
        expectAboveTheBanner("UnlockWindow");
        Tap("StartUnlockProcess");
        expectAboveTheBanner("MiniGameWindow");
        for (size_t card = 0; card < cardCount; ++card)
            expectAboveTheBanner(CardName(card));

        // Landscape screens turn to 1080 x 1920 and the others, the square one included, to 1920 x
        // 1080. The game stays open meanwhile, and the second wait lets the new banner load.
        Run(screen.width > screen.height ? "resize 1080 1920\nwait 6" : "resize 1920 1080\nwait 6");
        ASSERT_TRUE(Shown("TestBanner")) << "the new banner is online";
        expectAboveTheBanner("MiniGameWindow");
        expectAboveTheBanner(CardName(cardCount - 1));
    }
}

TEST_F(Unlocking, TheBoardFollowsTheScreenWhenItTurns) {
    Start();
    Wait(1.1);
    OpenGame();
    // The resize comes while the game is open, so this tests the laying out of a board that
    // already exists. Two frames are left for the layout to settle, and two distinct rows mean the
    // landscape board.
    Run("resize 1920 1080\nframes 2");
    std::set<float> rows;
    for (size_t card = 0; card < cardCount; ++card)
        rows.insert(std::round(app->Find(CardName(card))->Transform().ScreenRect().y));
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Inside(app->Find("MiniGameWindow")->Transform().ScreenRect(), {0, 0, 1920, 1080}));
}

} // namespace
