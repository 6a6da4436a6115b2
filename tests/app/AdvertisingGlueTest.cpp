// The editor's advertising in the running app, mostly as Android with the simulated SDK: the banner's
// height and strip on every screen, the first frame's layout, the switch between the promotional and the
// SDK banner, a rotation, the menu keeping banners hidden, the consent on every request, the
// interstitials, and the desktop, which has no SDK and shows the promotional banner.

#include "AppTestKit.h"

#include "ads/AdvertisingGlue.h"
#include "ads/OfflineAds.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Image.h"
#include "model/Layers.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>

namespace {

struct Screen {
    int width;
    int height;
    float dpi;
};

std::string Named(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height) + "@" +
           std::to_string(static_cast<int>(screen.dpi));
}

// The app on `screen` as `platform`, in a region that is not asked for consent unless `region` says so.
auto On(Screen screen, engine::PlatformKind platform = engine::PlatformKind::Android, std::string region = "US") {
    return [=](launch::LaunchOptions& options) {
        options.screenWidth = screen.width;
        options.screenHeight = screen.height;
        options.screenDpi = screen.dpi;
        options.platform = platform;
        options.region = region;
    };
}

constexpr Screen phone{1080, 1920, 480};

// What a person sees of the advertising, and the parts of the app behind it.
struct Ads {
    apptest::AppRun& app;

    model::Layers& Hub() { return *app.Find("Layers")->GetComponent<model::Layers>(); }
    ads::AdvertisingGlue& Glue() { return *app.Find("Layers")->GetComponent<ads::AdvertisingGlue>(); }
    // The promotional banner with a picture, at a height that shows it.
    bool PromotionalShows() {
        engine::GameObject* view = app.Find("Offline banner");
        auto* image = view ? view->GetComponent<engine::Image>() : nullptr;
        return image && image->Enabled() && image->GetSprite() && view->Transform().ScreenRect().height >= 1;
    }
    bool SdkBannerShows() { return app.Find("TestBanner") != nullptr; }
    bool InterstitialShows() { return app.Find("TestInterstitial") != nullptr; }
    bool MenuShows() { return app.Find("menuPanel") != nullptr; }
    engine::Rect RectOf(const std::string& name) { return app.Find(name)->Transform().ScreenRect(); }
    float Now() { return static_cast<float>(app.Engine().GetTime().Now()); }
    void Run(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream errors;
        ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
    }
    // The simulated SDK's lines of the debug log.
    std::vector<std::string> AdLog() {
        std::vector<std::string> lines;
        for (const std::string& line : app.LogLines())
            if (line.starts_with("ad "))
                lines.push_back(line);
        return lines;
    }
    long Logged(const std::string& line) {
        auto lines = app.LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
    // From the first frame: the promotional banner shows until the SDK banner has loaded (at 1 s) and
    // switched in 4 s later.
    void WaitUntilOnline() { app.Script().Wait(5.2); }
};

void ExpectNear(const engine::Rect& actual, const engine::Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.5) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.5) << what;
}

} // namespace

// The banner height follows the screen's height and its density rounded to an even neighbour; the strip
// under the editor is that high on the screen, and the promotional banner that high in canvas units.
TEST(BannerHeight, FollowsTheScreenAndSetsTheStripUnderTheEditor) {
    struct Case {
        Screen screen;
        int height;
    };
    const Case cases[] = {
        {{1080, 1920, 480}, 165}, // d 3, 1920 <= 2160: 50 dp
        {{720, 1280, 320}, 110},  // d 2, 1280 <= 1440: 50 dp
        {{1280, 720, 320}, 70},   // d 2, 720 <= 800: 32 dp
        {{1080, 1920, 80}, 0},    // 0.5 rounds to 0: no strip
        {{1080, 1920, 400}, 198}, // 2.5 rounds to 2, 1920 > 1440: 90 dp
        {{1080, 1920, 560}, 220}, // 3.5 rounds to 4, 1920 <= 2880: 50 dp
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Named(c.screen));
        apptest::AppRun app(On(c.screen, engine::PlatformKind::Desktop));
        Ads ads{app};
        app.Script().Frames(2);
        EXPECT_EQ(ads.Hub().CalculateBannerHeight(), c.height);
        engine::Rect strip = ads.RectOf("BannerStrip");
        EXPECT_NEAR(strip.height, c.height, 0.5);
        EXPECT_NEAR(strip.y + strip.height, c.screen.height, 0.5);
        engine::Rect editor = ads.RectOf("tabViewController");
        EXPECT_NEAR(editor.y + editor.height, strip.y, 0.5) << "the editor ends on the strip";
        auto& banners = *app.Find("BannerStrip")->GetComponent<ads::OfflineAds>();
        EXPECT_EQ(banners.bannerHeight, static_cast<int>(c.height / ads.Hub().CanvasScale()));
    }
}

// The first frame lays the editor out for the screen: the tab view leaves the avatar's square free at the
// top in portrait (the right in landscape) and the banner strip below it, with 5 cells a row in portrait
// and 4 in landscape.
TEST(EditorLayout, TheFirstFrameFitsTheEditorToEveryScreen) {
    const Screen screens[] = {{720, 1280, 320},  {1080, 1920, 480}, {1440, 3120, 560}, {2048, 1536, 264},
                              {1536, 2048, 264}, {1920, 1080, 160}, {800, 800, 160},   {1280, 720, 320}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(Named(screen));
        apptest::AppRun app(On(screen, engine::PlatformKind::Desktop));
        Ads ads{app};
        app.Script().Frames(1);
        model::Layers& hub = ads.Hub();
        const bool landscape = screen.width > screen.height;
        const float width = float(screen.width), height = float(screen.height);
        EXPECT_EQ(hub.oldResolution, (engine::Vec2{width, height}));
        EXPECT_EQ(hub.tabViewController->tableViewController->tilesNumInRow, landscape ? 4 : 5);

        // The square beside the tab view: the screen's short side, at most 45 % of its long side.
        float square = std::min(std::min(width, height), 0.45f * std::max(width, height));
        engine::RectTransform& tabView = *hub.tabViewTransform;
        if (landscape) {
            EXPECT_EQ(tabView.AnchorMax(), (engine::Vec2{1, 1}));
            EXPECT_NEAR(tabView.OffsetMax().x, -square / hub.CanvasScale(), 0.01);
        } else {
            EXPECT_NEAR(tabView.AnchorMax().y, 1 - square / height, 1e-5);
            EXPECT_EQ(tabView.OffsetMax().x, 0);
        }

        engine::Rect editor = ads.RectOf("tabViewController");
        engine::Rect strip = ads.RectOf("BannerStrip");
        engine::Rect avatar = ads.RectOf("AvatarArea");
        ExpectNear(strip, {0, height - float(hub.CalculateBannerHeight()), width, float(hub.CalculateBannerHeight())},
                   "the strip along the bottom");
        ExpectNear(editor,
                   landscape ? engine::Rect{0, 0, width - square, strip.y}
                             : engine::Rect{0, square, width, strip.y - square},
                   "the tab view");
        EXPECT_FLOAT_EQ(avatar.width, avatar.height);
        EXPECT_NEAR(avatar.width, landscape ? std::min(square, strip.y) : square, 0.5) << "as large as fits";
        EXPECT_GE(avatar.x, landscape ? editor.x + editor.width - 0.5f : 0);
        EXPECT_LE(avatar.x + avatar.width, width + 0.5f);
        EXPECT_GE(avatar.y, -0.5f);
        EXPECT_LE(avatar.y + avatar.height, landscape ? strip.y + 0.5f : editor.y + 0.5f);
        engine::Rect grid = ads.RectOf("tableViewController");
        EXPECT_GE(grid.height, grid.width / 5) << "a whole row of cells shows";
    }
}

// With the SDK's banner in, the strip is exactly its place, under the editor in both orientations.
TEST(SdkBanner, SitsInTheStripUnderTheEditorInBothOrientations) {
    for (Screen screen : {Screen{1080, 1920, 480}, Screen{1920, 1080, 480}, Screen{720, 1280, 320}}) {
        SCOPED_TRACE(Named(screen));
        apptest::AppRun app(On(screen));
        Ads ads{app};
        ads.Run("ads fill banner");
        ads.WaitUntilOnline();
        ASSERT_TRUE(ads.SdkBannerShows());
        ExpectNear(ads.RectOf("TestBanner"), ads.RectOf("BannerStrip"), "the banner fills the strip");
        engine::Rect editor = ads.RectOf("tabViewController");
        EXPECT_NEAR(editor.y + editor.height, ads.RectOf("TestBanner").y, 0.5) << "and never covers the editor";
    }
}

// Promotional from the first frame, switching once the SDK banner has loaded (the promotional banner goes
// at once and again 3.2 s in, the SDK banner comes 4 s in), online; a failure puts the promotional banner
// back, and a later load brings the SDK banner again.
TEST(BannerSwitch, GoesFromThePromotionalToTheSdkBannerAndBackOnAFailure) {
    apptest::AppRun app(On(phone));
    Ads ads{app};
    ads::AdvertisingGlue& glue = ads.Glue();
    app.Script().Frames(2);
    EXPECT_TRUE(ads.PromotionalShows()) << "promotional at once";
    EXPECT_FALSE(ads.SdkBannerShows());
    EXPECT_TRUE(glue.useOfflineAds);
    ASSERT_NE(glue.bannerView, nullptr);
    EXPECT_EQ(glue.hideOfflineAdsTime, FLT_MAX);

    app.Script().Wait(1);
    float loaded = ads.Now();
    EXPECT_EQ(ads.Logged("ad loaded banner"), 1);
    EXPECT_FALSE(ads.PromotionalShows()) << "switching: the promotional banner goes at once";
    EXPECT_FALSE(ads.SdkBannerShows()) << "and the SDK banner waits";
    EXPECT_FALSE(glue.useOfflineAds);
    EXPECT_NEAR(glue.hideOfflineAdsTime, loaded + 3.2f, 0.02);
    EXPECT_NEAR(glue.startShowAdsTime, loaded + 4, 0.02);
    app.Script().Wait(3.1);
    EXPECT_FALSE(glue.offlineHided);
    app.Script().Wait(0.2);
    EXPECT_TRUE(glue.offlineHided);
    EXPECT_FALSE(ads.SdkBannerShows());
    app.Script().Wait(0.6);
    EXPECT_FALSE(ads.SdkBannerShows());
    app.Script().Wait(0.2);
    EXPECT_TRUE(ads.SdkBannerShows()) << "online 4 s after the load";
    EXPECT_TRUE(glue.onlineShowed);

    // A later load leaves the switch's times and the banner as they are.
    float hideAt = glue.hideOfflineAdsTime;
    ads.Hub().RequestBanner(ads.Hub().GetAdPosition());
    app.Script().Wait(1.1);
    EXPECT_TRUE(ads.SdkBannerShows());
    EXPECT_FALSE(ads.PromotionalShows());
    EXPECT_EQ(glue.hideOfflineAdsTime, hideAt);

    ads.Run("ads fail banner");
    ads.Hub().RequestBanner(ads.Hub().GetAdPosition());
    app.Script().Wait(1.1);
    EXPECT_TRUE(ads.PromotionalShows()) << "a failure puts the promotional banner back";
    EXPECT_FALSE(ads.SdkBannerShows());
    EXPECT_TRUE(glue.useOfflineAds);

    ads.Run("ads fill banner");
    ads.Hub().RequestBanner(ads.Hub().GetAdPosition());
    app.Script().Wait(1.1);
    EXPECT_FALSE(ads.PromotionalShows());
    EXPECT_TRUE(ads.SdkBannerShows()) << "a load after the switch shows the SDK banner again";
}

// Waiting: after a late consent answer nothing shows until the first load's answer.
TEST(BannerSwitch, WaitsForTheFirstAnswerAfterALateStart) {
    struct Case {
        const char* answer;
        bool promotional;
    };
    for (const Case& c : {Case{"fail", true}, Case{"fill", false}}) {
        SCOPED_TRACE(c.answer);
        apptest::AppRun app(On(phone, engine::PlatformKind::Android, "DE"));
        Ads ads{app};
        ads.Run("ads hold banner\nwait 2");
        EXPECT_TRUE(ads.AdLog().empty()) << "nothing is asked for before the answer";
        ads.Run("tap-object gdprno\nwait 3");
        // The hub's banner and interstitial, then the unlock offer's and the slot reward's videos.
        EXPECT_EQ(ads.AdLog(),
                  (std::vector<std::string>{"ad request banner npa=1", "ad request interstitial npa=1",
                                            "ad request rewarded npa=1", "ad request rewarded npa=1",
                                            "ad loaded interstitial", "ad loaded rewarded", "ad loaded rewarded"}));
        EXPECT_FALSE(ads.PromotionalShows()) << "waiting";
        EXPECT_FALSE(ads.SdkBannerShows());
        ads.Run(std::string("ads ") + c.answer + " banner\nframes 2");
        EXPECT_EQ(ads.PromotionalShows(), c.promotional);
        EXPECT_FALSE(ads.SdkBannerShows());
    }
}

// A rotation after the start recreates the SDK banner for the new width, with the promotional banner
// showing meanwhile; it is laid out for the new orientation.
TEST(BannerSwitch, ARotationRecreatesTheSdkBannerWithThePromotionalOneMeanwhile) {
    apptest::AppRun app(On(phone));
    Ads ads{app};
    ads.WaitUntilOnline();
    ASSERT_TRUE(ads.SdkBannerShows());
    size_t requests = ads.AdLog().size();

    app.Engine().GetDisplay().Resize(1920, 1080);
    app.Script().Frames(2);
    ASSERT_NE(ads.Glue().bannerView, nullptr);
    EXPECT_EQ(ads.Glue().bannerView->GetHeightInPixels(), 105) << "a new banner, for the landscape screen";
    EXPECT_FALSE(ads.SdkBannerShows());
    ASSERT_TRUE(ads.PromotionalShows());
    EXPECT_EQ(ads.AdLog().at(requests), "ad request banner");
    EXPECT_EQ(ads.Glue().hideOfflineAdsTime, FLT_MAX);
    auto& banners = *app.Find("BannerStrip")->GetComponent<ads::OfflineAds>();
    EXPECT_EQ(banners.bannerPosition, model::PromotionalBanners::AdPosition::BottomLeft);
    EXPECT_EQ(banners.bannerHeight, 105);
    EXPECT_EQ(ads.Hub().tabViewController->tableViewController->tilesNumInRow, 4);

    ads.Run("wait 5.2");
    ASSERT_TRUE(ads.SdkBannerShows());
    ExpectNear(ads.RectOf("TestBanner"), {0, 975, 1920, 105}, "the landscape banner at the bottom left");
}

// While the menu panel is open no banner shows, whatever the banners do meanwhile; closing the menu
// (its button, the back key, an operation of the menu) brings the current one back.
TEST(BannerSwitch, TheMenuPanelKeepsEveryBannerHidden) {
    apptest::AppRun app(On(phone));
    Ads ads{app};
    app.Script().Frames(1);
    ads.Run("ads fail interstitial\ntap-object menuButton\nframes 1");
    ASSERT_TRUE(ads.MenuShows());
    EXPECT_FALSE(ads.PromotionalShows()) << "the promotional banner hides with the menu";
    ads.Run("wait 6");
    EXPECT_FALSE(ads.SdkBannerShows()) << "the switch's end does not show the banner under the menu";
    ads.Run("key escape\nframes 1");
    EXPECT_FALSE(ads.MenuShows());
    EXPECT_TRUE(ads.SdkBannerShows()) << "back with the menu closed";

    ads.Run("tap-object menuButton\nframes 1");
    EXPECT_FALSE(ads.SdkBannerShows());
    app.Engine().GetDisplay().Resize(1920, 1080);
    ads.Run("frames 1");
    EXPECT_FALSE(ads.PromotionalShows()) << "a rotation under the menu shows nothing";
    ads.Run("wait 6");
    EXPECT_FALSE(ads.SdkBannerShows());
    ads.Run("tap-object randombutton\nframes 1");
    EXPECT_FALSE(ads.MenuShows());
    EXPECT_TRUE(ads.SdkBannerShows()) << "the random avatar closes the menu and the banner comes back";

    ads.Run("tap-object menuButton\nframes 1");
    ads.Run("tap-object menuButton\nframes 1");
    EXPECT_TRUE(ads.SdkBannerShows()) << "the menu button closes it too";
}

// Every request carries the stored consent: only a stored 1 adds "npa" = "1".
TEST(AdRequests, CarryTheStoredConsent) {
    struct Case {
        const char* stored; // the settings file's text, or none
        const char* extras;
    };
    const Case cases[] = {{nullptr, ""}, {R"({"NPA": -1})", ""}, {R"({"NPA": 0})", ""}, {R"({"NPA": 1})", " npa=1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "nothing stored");
        apptest::AppRun app([&](launch::LaunchOptions& options) {
            On(phone)(options);
            if (c.stored)
                enginetest::WriteFileAtomically(options.dataFolder / "settings.json", std::string(c.stored));
        });
        Ads ads{app};
        app.Script().Frames(1);
        ads.Hub().ShowInterstitial();
        std::string extras = c.extras;
        // The hub's first banner and interstitial, the slot reward's video, the banner of the first frame's
        // layout, and the next interstitial.
        EXPECT_EQ(ads.AdLog(),
                  (std::vector<std::string>{"ad request banner" + extras, "ad request interstitial" + extras,
                                            "ad request rewarded" + extras, "ad request banner" + extras,
                                            "ad request interstitial" + extras}));
    }
}

// An interstitial shows only once it has loaded, and every call asks for the next one.
TEST(Interstitials, ShowOnlyWhenLoadedAndAreAlwaysAskedForAgain) {
    apptest::AppRun app(On(phone));
    Ads ads{app};
    app.Script().Frames(1);
    long requests = ads.Logged("ad request interstitial");
    EXPECT_FALSE(ads.Hub().ShowInterstitial()) << "still loading";
    EXPECT_EQ(ads.Logged("ad request interstitial"), requests + 1);
    ads.Run("wait 1.1");
    EXPECT_TRUE(ads.Hub().ShowInterstitial());
    ads.Run("frames 1");
    EXPECT_TRUE(ads.InterstitialShows());
    EXPECT_EQ(ads.Logged("ad request interstitial"), requests + 2) << "the next one is asked for at once";
    EXPECT_FALSE(ads.Hub().ShowInterstitial()) << "one load, one showing";
    ads.Run("ads close\nads fail interstitial\nwait 2");
    EXPECT_FALSE(ads.Hub().ShowInterstitial()) << "none has loaded";
    EXPECT_EQ(ads.Logged("ad request interstitial"), requests + 4);
    EXPECT_EQ(ads.Logged("ad shown interstitial"), 1);

    // The random avatar shows one when it has loaded.
    ads.Run("ads fill interstitial\nwait 1.1\ntap-object menuButton\nads close\nwait 1.1\ntap-object randombutton");
    EXPECT_EQ(ads.Logged("ad shown interstitial"), 3) << "one on opening the menu, one for the random avatar";
}

// The desktop creates no SDK object: no SDK banner, no interstitial, and the promotional banner in the
// strip, also once a late consent answer starts the ads and after a rotation.
TEST(DesktopAds, CreateNoSdkObjectAndShowThePromotionalBanner) {
    apptest::AppRun app(On(phone, engine::PlatformKind::Desktop, "DE"));
    Ads ads{app};
    ads.Run("frames 2");
    EXPECT_FALSE(ads.PromotionalShows()) << "nothing before the consent answer";
    ads.Run("tap-object gdpryes\nframes 2");
    EXPECT_TRUE(ads.PromotionalShows());
    EXPECT_EQ(app.Services().advertising, nullptr);
    EXPECT_EQ(ads.Glue().bannerView, nullptr);
    EXPECT_EQ(ads.Glue().interstitial.Ad(), nullptr);
    EXPECT_FALSE(ads.Hub().ShowInterstitial());
    app.Engine().GetDisplay().Resize(1920, 1080);
    ads.Run("wait 6");
    EXPECT_TRUE(ads.PromotionalShows());
    EXPECT_EQ(ads.Glue().bannerView, nullptr);
    EXPECT_TRUE(ads.AdLog().empty());
}
