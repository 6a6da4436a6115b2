// The interstitial on a return to the app, in the running app with the simulated SDK: every second
// launch, the first return after the first 40 seconds, behind a one-second loading picture; never before
// the consent answer, and never on the desktop.

#include "AppTestKit.h"

#include "ads/PostSplashController.h"
#include "engine/automation/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

auto As(engine::PlatformKind platform, std::string region = "US") {
    return [=](launch::LaunchOptions& options) {
        options.platform = platform;
        options.region = region;
    };
}

struct Returns {
    apptest::AppRun& app;

    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
    }
    // Starts the app again until this is launch `number`.
    void LaunchUntil(int number) {
        app.Script().Frames(1);
        for (int launch = 1; launch < number; ++launch) {
            app.Restart();
            app.Script().Frames(1);
        }
    }
    // The app goes to the background at `seconds` after its start and comes back.
    void ReturnAt(double seconds) {
        app.Script().Wait(seconds - app.Engine().GetTime().Now());
        Run("pause\nresume\nframes 1");
    }
    bool Loading() { return app.Find("LoadingScreen") != nullptr; }
    bool InterstitialShows() { return app.Find("TestInterstitial") != nullptr; }
    long Logged(const std::string& line) {
        auto lines = app.LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
};

} // namespace

TEST(PostSplash, EverySecondLaunchShowsOneInterstitialOnTheFirstReturnAfter40Seconds) {
    struct Case {
        int launch;
        double returnAt;
        bool shown;
    };
    const Case cases[] = {{1, 41, false}, {2, 30, false}, {2, 41, true}, {3, 41, false}, {4, 41, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("launch " + std::to_string(c.launch) + ", back at " + std::to_string(int(c.returnAt)) + " s");
        apptest::AppRun app(As(engine::PlatformKind::Android));
        Returns returns{app};
        returns.LaunchUntil(c.launch);
        EXPECT_EQ(app.Engine().GetSettings().GetInt("launchNumber", 0), c.launch);
        returns.ReturnAt(c.returnAt);
        EXPECT_EQ(returns.Loading(), c.shown);
        EXPECT_FALSE(returns.InterstitialShows());
        returns.Run("wait 0.9");
        EXPECT_EQ(returns.Loading(), c.shown) << "the loading picture stays a second";
        returns.Run("wait 0.2");
        EXPECT_FALSE(returns.Loading());
        EXPECT_EQ(returns.InterstitialShows(), c.shown);
        if (c.shown) {
            EXPECT_EQ(app.LabelText("TestAdUnit"), "unit test/android/interstitial-on-return") << "its own unit";
        }
    }
}

// The loading picture covers the whole screen and the back key goes nowhere while it shows; after the
// interstitial, later returns show nothing more.
TEST(PostSplash, TheLoadingPictureTakesTheBackKeyAndOnlyOneInterstitialComesPerLaunch) {
    apptest::AppRun app(As(engine::PlatformKind::Ios));
    Returns returns{app};
    returns.LaunchUntil(2);
    returns.ReturnAt(30);
    returns.ReturnAt(41);
    ASSERT_TRUE(returns.Loading()) << "the first return after 40 s";
    engine::Rect picture = app.Find("LoadingScreen")->Transform().ScreenRect();
    EXPECT_EQ(picture, (engine::Rect{0, 0, 1080, 1920}));
    returns.Run("pause\nresume\nkey escape\nframes 1");
    EXPECT_FALSE(app.Engine().App().QuitRequested()) << "back does nothing under the loading picture";
    returns.Run("wait 1.1");
    EXPECT_TRUE(returns.InterstitialShows());
    EXPECT_EQ(app.LabelText("TestAdUnit"), "unit test/ios/interstitial-on-return") << "iOS asks for its own unit";
    returns.Run("ads close\nwait 2");
    returns.ReturnAt(60);
    EXPECT_FALSE(returns.Loading());
    returns.Run("wait 2");
    EXPECT_EQ(returns.Logged("ad shown interstitial"), 1) << "one per launch, a second return meanwhile included";
}

// An interstitial that has not loaded is not shown: the loading picture goes and nothing follows.
TEST(PostSplash, AnInterstitialThatHasNotLoadedIsNotShown) {
    apptest::AppRun app(As(engine::PlatformKind::Android));
    Returns returns{app};
    returns.Run("ads fail interstitial");
    returns.LaunchUntil(2);
    returns.Run("ads fail interstitial");
    returns.ReturnAt(41);
    EXPECT_TRUE(returns.Loading());
    returns.Run("wait 1.1");
    EXPECT_FALSE(returns.Loading());
    EXPECT_FALSE(returns.InterstitialShows());
    EXPECT_FALSE(app.Find("PostSplashController")->GetComponent<ads::PostSplashController>()->ads) << "none is due";
}

// In a region that is asked, the interstitial is asked for only once the user has answered, with the answer.
TEST(PostSplash, AsksForItsInterstitialOnlyAfterTheConsentAnswer) {
    apptest::AppRun app(As(engine::PlatformKind::Android, "DE"));
    Returns returns{app};
    returns.LaunchUntil(2);
    returns.Run("wait 5");
    EXPECT_EQ(returns.Logged("ad request interstitial"), 0);
    EXPECT_TRUE(app.Find("PostSplashController")->GetComponent<ads::PostSplashController>()->ads);
    returns.Run("tap-object gdprno\nframes 2");
    EXPECT_EQ(returns.Logged("ad request interstitial npa=1"), 2) << "the editor's and the return's";
    returns.ReturnAt(41);
    returns.Run("wait 1.1");
    EXPECT_TRUE(returns.InterstitialShows());
}

// The desktop has no SDK: no interstitial is ever due and the loading picture never shows.
TEST(PostSplash, TheDesktopShowsNoLoadingPicture) {
    apptest::AppRun app(As(engine::PlatformKind::Desktop));
    Returns returns{app};
    returns.LaunchUntil(2);
    returns.ReturnAt(41);
    EXPECT_FALSE(returns.Loading());
    EXPECT_EQ(app.Engine().GetSettings().GetInt("launchNumber", 0), 2);
}
