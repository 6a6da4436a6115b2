// The simulated advertising SDK of the app run as Android or iOS, used as the app's ad glue will use it:
// a component of the scene creates ads through the session's services, the automation's "ads" lines
// answer for the ad network and the user, and the tests read the test ads from the scene and the
// requests from the debug log.

#include "AppTestKit.h"

#include "engine/automation/ScriptRunner.h"
#include "model/AdRequestBuilder.h"
#include "model/Layers.h"
#include "platform/services/AdvertisingSdk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using platform::AdSize;
using platform::BannerPosition;

// The ads' user in these tests: a component of the editor's scene, so that it goes when the scene
// closes, as the app's own users of the SDK do. It writes down every event its ads report, in order.
class AdUser : public engine::ComponentOf<AdUser> {
public:
    // Each entry is the ad's name, a space and what happened, for instance "banner failed No
    // fill". EventsOf relies on that leading name and space to pick out one ad's events.
    std::vector<std::string> events;
    // Resetting one of these pointers is how a test lets an ad go while its view may still be on
    // the screen. Creating an ad of the same kind again replaces the former one.
    std::shared_ptr<platform::BannerView> banner;
    std::shared_ptr<platform::InterstitialAd> interstitial;
    std::shared_ptr<platform::RewardedVideoAd> video;

    // The listeners are attached before the caller can start a load, so no answer can be missed.
    // They write through `this`, into the component's own list.
    void CreateBanner(platform::AdvertisingSdk& sdk, AdSize size, BannerPosition position) {
        banner = sdk.CreateBanner("test-banner-unit", size, position);
        banner->OnAdLoaded.AddListener([this] { events.push_back("banner loaded"); });
        banner->OnAdFailedToLoad.AddListener(
            [this](const std::string& why) { events.push_back("banner failed " + why); });
        banner->OnAdOpening.AddListener([this] { events.push_back("banner opening"); });
    }
    void CreateInterstitial(platform::AdvertisingSdk& sdk) {
        interstitial = sdk.CreateInterstitial("test-interstitial-unit");
        ListenToFullScreen(*interstitial, "interstitial");
    }
    void CreateVideo(platform::AdvertisingSdk& sdk) {
        video = sdk.CreateRewardedVideo("test-rewarded-unit");
        ListenToFullScreen(*video, "video");
        // The amount is cut to a whole number for the text. A reward of type "reward" and amount 1
        // is written as "video reward reward 1": the event's name, the type, the amount.
        video->OnUserEarnedReward.AddListener([this](const platform::Reward& reward) {
            events.push_back("video reward " + reward.type + " " + std::to_string(int(reward.amount)));
        });
    }

private:
    // Listens to the events that interstitials and videos share. The lambdas copy `name`, because
    // the callers pass a literal that becomes a temporary string, gone once this call returns,
    // while the events come later.
    void ListenToFullScreen(platform::FullScreenAd& ad, const std::string& name) {
        ad.OnAdLoaded.AddListener([this, name] { events.push_back(name + " loaded"); });
        ad.OnAdFailedToLoad.AddListener(
            [this, name](const std::string& why) { events.push_back(name + " failed " + why); });
        ad.OnAdOpening.AddListener([this, name] { events.push_back(name + " opening"); });
        ad.OnAdClosed.AddListener([this, name] { events.push_back(name + " closed"); });
    }
};

// The size is in pixels. The tests turn density-independent pixels (dp) into pixels with dpi /
// 160, so 480 dpi makes 3 pixels of one dp.
struct Screen {
    int width;
    int height;
    float dpi;
};

class SimulatedAds : public ::testing::Test {
protected:
    // Brings up the app and a fresh AdUser. A test may call it again for another screen or
    // platform: `app`, `user` and `logStart` are then all replaced, so nothing read through the
    // former `user` may be kept.
    void Start(Screen screen = {1080, 1920, 480}, engine::PlatformKind platform = engine::PlatformKind::Android) {
        app = std::make_unique<apptest::AppRun>([&](launch::LaunchOptions& options) {
            options.screenWidth = screen.width;
            options.screenHeight = screen.height;
            options.screenDpi = screen.dpi;
            options.platform = platform;
            options.echoLog = false;
        });
        // The editor's own ads stay off, so that the test user's are the only ones on the screen and in the log.
        app->Find("Layers")->GetComponent<model::Layers>()->advertising = nullptr;
        // The app's own rewarded videos (the unlock offer's and the slot reward's) ask for their ads in
        // its first seconds; the tests' ads start once those are loaded.
        app->Script().Wait(appAdsSeconds);
        // Taken after the wait, so that the requests and answers of the app's own videos lie
        // before this index and AdLog leaves them out.
        logStart = app->LogLines().size();
        engine::GameObject& object = app->Engine().CreateObject("AdUser", app->Find("Scene"));
        user = &object.AddComponent<AdUser>();
    }
    // Needs a mobile platform: on the desktop the service is null, and the test for that case
    // looks at the pointer itself instead of calling this.
    platform::AdvertisingSdk& Sdk() { return *app->Services().advertising; }
    engine::Settings& Settings() { return app->Engine().GetSettings(); }
    // Built anew from the settings at each call, so a consent value stored between two loads shows
    // in the second one.
    platform::AdRequest Request() { return model::AdRequestBuilder::Build(Settings()); }

    // Runs script lines; 0 when they all ran, else 1 with the reason in `errors`.
    int Lines(const std::string& lines) {
        std::istringstream script(lines);
        // Empties the text of the former run, so that a test searching `errors` finds just what
        // this script reported.
        errors.str("");
        return app->Script().Run(script, "test", errors);
    }
    // A failed ASSERT in a helper leaves the helper, not the test that called it, so the test's
    // later lines still run after a script line has failed.
    void Run(const std::string& lines) { ASSERT_EQ(Lines(lines), 0) << errors.str(); }
    void Wait(double seconds) { app->Script().Wait(seconds); }

    bool Shows(const std::string& name) { return app->Find(name) != nullptr; }
    // The object must exist, since the result of Find is used unchecked; Shows tells whether it
    // does.
    engine::Rect RectOf(const std::string& name) { return app->Find(name)->Transform().ScreenRect(); }
    // The simulated SDK's own lines of the debug log since the tests' ads started.
    std::vector<std::string> AdLog() {
        std::vector<std::string> lines;
        std::vector<std::string> log = app->LogLines();
        // The space in the prefix matters: it keeps out a line that begins with "ads".
        for (size_t i = logStart; i < log.size(); ++i)
            if (log[i].starts_with("ad "))
                lines.push_back(log[i]);
        return lines;
    }
    std::vector<std::string> Events() { return user->events; }
    // The events of the user's ad so named ("banner", "interstitial", "video").
    std::vector<std::string> EventsOf(const std::string& ad) {
        // The space after the name keeps an ad from matching a longer word that begins the same
        // way.
        std::vector<std::string> events;
        for (const std::string& event : user->events)
            if (event.starts_with(ad + " "))
                events.push_back(event);
        return events;
    }
    // The user's banner (smart, at the bottom), interstitial and video, created and filled.
    void CreateAndLoadEveryAd() {
        user->CreateBanner(Sdk(), AdSize::Smart(), BannerPosition::Bottom);
        user->CreateInterstitial(Sdk());
        user->CreateVideo(Sdk());
        // A simulated load is answered after one second, so the wait that follows leaves all three
        // ads filled and three "loaded" events in the list.
        LoadEveryAd();
        Wait(1);
    }
    // The order banner, interstitial, rewarded is also the order of the request lines in the log,
    // which EveryRequestIsLoggedWithTheStoredConsent compares as a list.
    void LoadEveryAd() {
        user->banner->LoadAd(Request());
        user->interstitial->LoadAd(Request());
        user->video->LoadAd(Request());
    }

    static constexpr double appAdsSeconds = 2.5;

    std::unique_ptr<apptest::AppRun> app;
    // Not owned here: the component belongs to the scene's object. Start sets it, but a restart of
    // the app does not, so it must not be used after one.
    AdUser* user = nullptr;
    size_t logStart = 0;
    std::ostringstream errors;
};

void ExpectRect(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.5) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.5) << what;
}

// The density d is dpi / 160, rounded with halves going to the even number. Screens up to 400 d
// high get 32 dp, up to 720 d 50 dp, higher ones 90 dp, and the expected pixels are a tenth more
// than dp times d. At 1920 and 480 dpi, d is 3 and 50 * 3 = 150 becomes 165; at 720 and 320 dpi,
// 32 * 2 = 64 becomes 70.4, given as 70.
TEST(SmartBannerHeight, FollowsTheScreenHeightInDensityRoundedToEven) {
    struct Case {
        int screenHeight;
        float dpi;
        int height;
    };
    // The 400 dpi row tells the rounding apart: 2.5 to the even 2 gives 110, while rounding up to
    // 3 would give 165. The rows at 400 and 401 pixels pin the first limit as inclusive.
    const Case cases[] = {
        {1920, 480, 165},                // d 3, 1920 <= 2160: 50 dp
        {1280, 320, 110},                // d 2, 1280 <= 1440: 50 dp
        {720, 320, 70},                  // d 2, 720 <= 800: 32 dp
        {3120, 560, 396},                // 3.5 rounds to 4; 3120 > 2880: 90 dp
        {1536, 264, 198},                // 1.65 rounds to 2; 1536 > 1440: 90 dp
        {1280, 400, 110},                // 2.5 rounds to 2: 1280 <= 1440
        {1080, 160, 99},                 // d 1, higher than 720: 90 dp
        {400, 160, 35},                  // exactly 400 d: 32 dp
        {401, 160, 55},   {1920, 80, 0}, // 0.5 rounds to 0: no banner
        {1920, 60, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdSize::SmartBannerHeight(c.screenHeight, c.dpi), c.height) << c.screenHeight << "@" << c.dpi;
}

TEST_F(SimulatedAds, OnlyTheMobilePlatformsHaveAnSdk) {
    Start({1080, 1920, 480}, engine::PlatformKind::Desktop);
    EXPECT_EQ(app->Services().advertising, nullptr);
    // Without an SDK a well-formed "ads" line still fails, and its message has to name the
    // platforms that would make it work.
    EXPECT_EQ(Lines("ads fill banner"), 1);
    EXPECT_NE(errors.str().find("--platform android or ios"), std::string::npos) << errors.str();
    EXPECT_FALSE(Shows("SimulatedAds"));
    EXPECT_NE(app->Script().Help().find("ads fill FORMAT"), std::string::npos) << "listed in --help everywhere";

    for (auto platform : {engine::PlatformKind::Android, engine::PlatformKind::Ios}) {
        Start({1080, 1920, 480}, platform);
        EXPECT_NE(app->Services().advertising, nullptr);
        EXPECT_TRUE(Shows("SimulatedAds"));
    }
}

TEST_F(SimulatedAds, ABannerTakesItsSizeAndPlaceOnEveryScreen) {
    struct Case {
        Screen screen;
        AdSize size;
        BannerPosition position;
        engine::Rect rect;
    };
    // A smart banner spans the screen's width and sits on the bottom edge: 1920 - 165 = 1755. A
    // fixed size uses the unrounded density: 320 x 50 at 480 dpi is 960 x 150, centred at (1080 -
    // 960) / 2 = 60. At 264 dpi the width is 320 * 1.65 = 528, so the right corner starts at 1536
    // - 528 = 1008.
    const Case cases[] = {
        {{1080, 1920, 480}, AdSize::Smart(), BannerPosition::Bottom, {0, 1755, 1080, 165}},
        {{720, 1280, 320}, AdSize::Smart(), BannerPosition::Bottom, {0, 1170, 720, 110}},
        {{1280, 720, 320}, AdSize::Smart(), BannerPosition::BottomLeft, {0, 650, 1280, 70}},
        {{1440, 3120, 560}, AdSize::Smart(), BannerPosition::Bottom, {0, 2724, 1440, 396}},
        {{2048, 1536, 264}, AdSize::Smart(), BannerPosition::BottomLeft, {0, 1338, 2048, 198}},
        {{1920, 1080, 160}, AdSize::Smart(), BannerPosition::BottomLeft, {0, 981, 1920, 99}},
        {{800, 800, 160}, AdSize::Smart(), BannerPosition::Bottom, {0, 701, 800, 99}},
        {{1920, 1080, 480}, {320, 50}, BannerPosition::BottomLeft, {0, 930, 960, 150}},
        {{1080, 1920, 480}, {320, 50}, BannerPosition::Bottom, {60, 1770, 960, 150}},
        {{1536, 2048, 264}, {320, 50}, BannerPosition::TopRight, {1008, 0, 528, 83}},
    };
    for (const Case& c : cases) {
        std::string what = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        Start(c.screen);
        user->CreateBanner(Sdk(), c.size, c.position);
        // The height has to be known before any load, so it is read ahead of LoadAd.
        EXPECT_FLOAT_EQ(user->banner->GetHeightInPixels(), c.rect.height) << what;
        user->banner->LoadAd({});
        Wait(1);
        // Fatal on purpose: RectOf would go through a null pointer if the banner were not there.
        ASSERT_TRUE(Shows("TestBanner")) << what;
        ExpectRect(RectOf("TestBanner"), c.rect, what);
    }
}

TEST_F(SimulatedAds, ABannerShowsOnceFilledAndOnlyWhileShown) {
    Start();
    user->CreateBanner(Sdk(), AdSize::Smart(), BannerPosition::Bottom);
    EXPECT_FALSE(Shows("TestBanner")) << "nothing before a load has filled it";
    user->banner->LoadAd(Request());
    // The two waits close in on the one second a load takes: nothing at 0.9, the banner and its
    // event at 1.0.
    Wait(0.9);
    EXPECT_FALSE(Shows("TestBanner"));
    EXPECT_TRUE(Events().empty());
    Wait(0.1);
    EXPECT_TRUE(Shows("TestBanner"));
    EXPECT_EQ(app->LabelText("TestBanner"), "Test ad - banner 1080 x 165");
    EXPECT_EQ(Events(), std::vector<std::string>{"banner loaded"});

    // Hiding and showing keep the loaded ad; the log at the end holds a single request, so Show
    // did not load again. The frame after each call lets the view follow.
    user->banner->Hide();
    app->Script().Frames(1);
    EXPECT_FALSE(Shows("TestBanner"));
    user->banner->Show();
    app->Script().Frames(1);
    EXPECT_TRUE(Shows("TestBanner"));

    user->banner->Destroy();
    app->Script().Frames(1);
    EXPECT_FALSE(Shows("TestBanner"));
    // Both calls on the destroyed banner must do nothing at all: the log below still ends with the
    // first load, without even a second request.
    user->banner->Show();
    user->banner->LoadAd(Request());
    Wait(2);
    EXPECT_FALSE(Shows("TestBanner")) << "a destroyed banner stays gone";
    EXPECT_EQ(AdLog(), (std::vector<std::string>{"ad request banner", "ad loaded banner"}));
}

TEST_F(SimulatedAds, ABannerHiddenBeforeItsAdArrivesNeverShowsIt) {
    Start();
    user->CreateBanner(Sdk(), AdSize::Smart(), BannerPosition::Bottom);
    user->banner->LoadAd(Request());
    // Hiding does not cancel the load. The answer still arrives and is reported, but the banner
    // stays hidden until it is shown.
    user->banner->Hide();
    Wait(1.5);
    EXPECT_EQ(Events(), std::vector<std::string>{"banner loaded"});
    EXPECT_FALSE(Shows("TestBanner"));
}

TEST_F(SimulatedAds, TheAutomationDecidesTheNextAnswers) {
    Start();
    user->CreateBanner(Sdk(), AdSize::Smart(), BannerPosition::Bottom);
    // The chosen answer stands for the format until another line replaces it, and is set here
    // before the load starts.
    Run("ads fail banner");
    user->banner->LoadAd(Request());
    Wait(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"banner failed No fill"});
    EXPECT_FALSE(Shows("TestBanner"));

    Run("ads hold banner");
    user->banner->LoadAd(Request());
    // Five times the usual delay, so a load that was merely slow would have been answered. The one
    // event counted next is the earlier failure.
    Wait(5);
    EXPECT_EQ(Events().size(), 1u) << "a held load waits for the automation";
    // Releases the held load, which is answered by the next frame instead of after another second.
    Run("ads fill banner");
    app->Script().Frames(1);
    EXPECT_EQ(Events().back(), "banner loaded");
    EXPECT_TRUE(Shows("TestBanner"));

    // A load that has not been answered yet takes the answer standing when its time comes.
    user->banner->LoadAd(Request());
    // Comes after LoadAd but before its second has passed. The load fails although "fill" stood
    // when it was started, and the banner filled earlier disappears with it.
    Run("ads fail banner");
    Wait(1);
    EXPECT_EQ(Events().back(), "banner failed No fill");
    EXPECT_FALSE(Shows("TestBanner")) << "a failed load leaves no ad to show";
    // Three requests with one outcome each: holding a load leaves no line of its own.
    EXPECT_EQ(AdLog(),
              (std::vector<std::string>{"ad request banner", "ad failed banner: No fill", "ad request banner",
                                        "ad loaded banner", "ad request banner", "ad failed banner: No fill"}));
}

TEST_F(SimulatedAds, BadAdsLinesStopTheScript) {
    Start();
    // Covers a missing action, a missing or unknown format, an unknown action and words too many.
    // The last two lines are well formed and fail because no ad is showing; with one on the screen
    // they work in other tests.
    for (const char* line : {"ads", "ads fill", "ads fill video", "ads show banner", "ads reward now",
                             "ads close banner", "ads reward", "ads close"}) {
        EXPECT_EQ(Lines(line), 1) << line;
        EXPECT_NE(errors.str().find("ads"), std::string::npos) << line << ": " << errors.str();
    }
}

TEST_F(SimulatedAds, EveryRequestIsLoggedWithTheStoredConsent) {
    Start();
    CreateAndLoadEveryAd();
    struct Case {
        std::optional<int> npa;
        std::string extras;
    };
    // The absent value must come first, since no step removes the key once a later case has stored
    // it. Of the stored values 1 alone adds " npa=1"; -1, 0 and 2 leave the request as if nothing
    // were stored.
    const Case cases[] = {{std::nullopt, ""}, {-1, ""}, {0, ""}, {1, " npa=1"}, {2, ""}};
    for (const Case& c : cases) {
        if (c.npa)
            Settings().SetInt(model::AdRequestBuilder::consentKey, *c.npa);
        // Marks where this round's lines begin. No time passes between the loads and the reading
        // of the log, so no "loaded" line gets in among the three requests.
        size_t before = AdLog().size();
        LoadEveryAd();
        std::vector<std::string> log = AdLog();
        std::vector<std::string> requests(log.begin() + long(before), log.end());
        EXPECT_EQ(requests,
                  (std::vector<std::string>{"ad request banner" + c.extras, "ad request interstitial" + c.extras,
                                            "ad request rewarded" + c.extras}))
            << "NPA " << (c.npa ? std::to_string(*c.npa) : "absent");
    }
}

TEST_F(SimulatedAds, AnInterstitialShowsOnceLoadedAndTakesEveryPress) {
    Start();
    user->CreateInterstitial(Sdk());
    // Showing too early is not an error: it leaves a "not shown" line in the log and no event, and
    // the ad can still be loaded and shown afterwards.
    user->interstitial->Show();
    app->Script().Frames(1);
    EXPECT_FALSE(Shows("TestInterstitial"));
    EXPECT_TRUE(Events().empty()) << "nothing to show before a load";

    user->interstitial->LoadAd(Request());
    Wait(0.5);
    EXPECT_FALSE(user->interstitial->IsLoaded());
    Wait(0.5);
    EXPECT_TRUE(user->interstitial->IsLoaded());
    user->interstitial->Show();
    EXPECT_TRUE(Events() == std::vector<std::string>{"interstitial loaded"}) << "opening comes later, not inside Show";
    app->Script().Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"interstitial loaded", "interstitial opening"}));
    // Showing uses up the load, so the next showing needs another LoadAd.
    EXPECT_FALSE(user->interstitial->IsLoaded()) << "one load, one showing";
    ExpectRect(RectOf("TestInterstitial"), {0, 0, 1080, 1920}, "the whole screen");
    EXPECT_EQ(app->LabelText("TestAdUnit"), "unit test-interstitial-unit");

    // The script line itself succeeds, as the button is still in the scene; what shows that the ad
    // took the press is that the menu does not open.
    Run("tap-object menuButton");
    EXPECT_FALSE(Shows("menuPanel")) << "the press stops at the ad";
    Run("ads close");
    EXPECT_FALSE(Shows("TestInterstitial"));
    // The view is already gone here, but the closed event is delivered with a frame, as the
    // opening was.
    app->Script().Frames(1);
    EXPECT_EQ(Events().back(), "interstitial closed");
    Run("tap-object menuButton\nwait 0.2");
    EXPECT_TRUE(Shows("menuPanel")) << "the app is in front again";
    EXPECT_EQ(AdLog(),
              (std::vector<std::string>{"ad not shown interstitial: not loaded", "ad request interstitial",
                                        "ad loaded interstitial", "ad shown interstitial", "ad closed interstitial"}));
}

TEST_F(SimulatedAds, TheBackKeyClosesTheFullScreenAdAndNothingElse) {
    Start();
    CreateAndLoadEveryAd();
    user->interstitial->Show();
    // The same key is pressed twice in this test: the ad in front takes the first press, and with
    // the ad gone the second reaches the editor and asks it to quit.
    Run("key escape");
    EXPECT_FALSE(Shows("TestInterstitial"));
    EXPECT_FALSE(app->Engine().App().QuitRequested()) << "the key closed the ad, not the editor";
    app->Script().Frames(1);
    EXPECT_EQ(Events().back(), "interstitial closed");
    Run("key escape");
    EXPECT_TRUE(app->Engine().App().QuitRequested()) << "the bare editor quits";
}

TEST_F(SimulatedAds, TheCloseButtonIsBigEnoughForAFingerOnEveryPhone) {
    for (Screen screen : {Screen{720, 1280, 320}, Screen{1080, 1920, 480}, Screen{1440, 3120, 560}}) {
        std::string what = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        Start(screen);
        CreateAndLoadEveryAd();
        user->video->Show();
        app->Script().Frames(1);
        engine::Rect close = RectOf("CloseTestAd");
        // 48 dp in pixels: 96 at 320 dpi, 144 at 480 and 168 at 560. The checks below allow half a
        // pixel less, and also keep the button inside the right and top edges.
        float fingerPixels = 48 * screen.dpi / 160;
        EXPECT_GE(close.width, fingerPixels - 0.5f) << what;
        EXPECT_GE(close.height, fingerPixels - 0.5f) << what;
        EXPECT_LE(close.x + close.width, float(screen.width)) << what;
        EXPECT_GE(close.y, 0) << what;
        Run("tap-object CloseTestAd");
        EXPECT_FALSE(Shows("TestRewardedVideo")) << what;
        EXPECT_EQ(Events().back(), "video closed") << what;
    }
}

TEST_F(SimulatedAds, AVideoEarnsItsRewardOnceBeforeItCloses) {
    Start();
    CreateAndLoadEveryAd();
    user->video->Show();
    app->Script().Frames(1);
    EXPECT_EQ(app->LabelText("TestAdStatus"), "Reward in 5 s");
    // Gives the reward at once, without waiting for the countdown's five seconds; the second try
    // must fail so that a showing cannot pay twice.
    Run("ads reward");
    EXPECT_EQ(Lines("ads reward"), 1) << "one reward a showing";
    app->Script().Frames(1);
    EXPECT_EQ(app->LabelText("TestAdStatus"), "Reward earned");
    Run("ads close");
    app->Script().Frames(1);
    // The order counts: the reward is reported before the closing, so a user of the ad already
    // knows the outcome when the app comes back.
    EXPECT_EQ(EventsOf("video"),
              (std::vector<std::string>{"video loaded", "video opening", "video reward reward 1", "video closed"}));
    EXPECT_EQ(Lines("ads reward"), 1) << "no video shows";
    EXPECT_EQ(AdLog().back(), "ad closed rewarded");
}

TEST_F(SimulatedAds, AVideoWatchedToTheEndEarnsItsRewardAndOneClosedEarlyNothing) {
    Start();
    CreateAndLoadEveryAd();
    user->video->Show();
    // With 0.1 seconds left the label still says 1, so the countdown rounds up. The further 0.2
    // seconds bring the time to 5.1, just past the end.
    Wait(4.9);
    EXPECT_EQ(app->LabelText("TestAdStatus"), "Reward in 1 s");
    EXPECT_EQ(Events().back(), "video opening");
    Wait(0.2);
    EXPECT_EQ(Events().back(), "video reward reward 1");
    EXPECT_TRUE(Shows("TestRewardedVideo")) << "the user closes it";

    // The next video, loaded while this one shows, as the unlock offer does on a reward.
    user->video->LoadAd(Request());
    Wait(1);
    Run("ads close");
    user->video->Show();
    // Two of the five seconds, so this showing closes without a reward event.
    Wait(2);
    Run("ads close");
    app->Script().Frames(1);
    EXPECT_EQ(EventsOf("video"),
              (std::vector<std::string>{"video loaded", "video opening", "video reward reward 1", "video loaded",
                                        "video closed", "video opening", "video closed"}));
}

TEST_F(SimulatedAds, OneFullScreenAdShowsAtATime) {
    Start();
    CreateAndLoadEveryAd();
    user->video->Show();
    // The video was shown first and keeps the screen. A refused Show does not use up the load,
    // unlike one that succeeds.
    user->interstitial->Show();
    app->Script().Frames(1);
    EXPECT_TRUE(Shows("TestRewardedVideo"));
    EXPECT_FALSE(Shows("TestInterstitial"));
    EXPECT_TRUE(user->interstitial->IsLoaded()) << "kept for a later showing";
    EXPECT_EQ(AdLog().back(), "ad not shown interstitial: another ad is showing");
}

TEST_F(SimulatedAds, AFullScreenAdCoversTheBannerAndAPressedBannerOpens) {
    Start();
    CreateAndLoadEveryAd();
    Run("tap-object TestBanner");
    EXPECT_EQ(Events().back(), "banner opening");
    EXPECT_EQ(AdLog().back(), "ad opened banner");

    user->interstitial->Show();
    // Counted after Show but before any frame, so the interstitial's opening is not in the list
    // yet. It accounts for the one event added; a press reaching the banner would add a second.
    size_t before = Events().size();
    Run("tap-object TestBanner");
    EXPECT_EQ(Events().size(), before + 1) << "only the interstitial's opening: the banner lies under it";
    EXPECT_EQ(Events().back(), "interstitial opening");
}

TEST_F(SimulatedAds, AdsGoingWhileTheyShowTakeTheirViewsAlong) {
    Start();
    CreateAndLoadEveryAd();
    user->video->Show();
    // Drops the test's pointers without closing or destroying the ads first; their views must go
    // with them by the next frame.
    user->video.reset();
    user->banner.reset();
    app->Script().Frames(1);
    EXPECT_FALSE(Shows("TestRewardedVideo"));
    EXPECT_FALSE(Shows("TestBanner"));
    EXPECT_EQ(Lines("ads close"), 1) << "nothing shows any more";

    // The scene closing with an ad on the screen and loads waiting.
    CreateAndLoadEveryAd();
    user->video->Show();
    // Starts new loads and restarts before their second is over, so the scene closes with a video
    // showing and three answers outstanding. From the restart on, `user` is no longer touched.
    LoadEveryAd();
    app->Restart();
    app->Script().Frames(1);
    EXPECT_FALSE(Shows("TestRewardedVideo"));
}

} // namespace
