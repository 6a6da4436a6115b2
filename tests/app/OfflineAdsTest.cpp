// The promotional banners in the editor's strip, with no download: the built-in banners, the cached
// configuration and its filters, the rotation, the banner's size and its press.

#include "AppTestKit.h"
#include "BannerTestKit.h"

#include "engine/gui/Image.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using apptest::AppRun;
using apptest::BannerEntry;
using apptest::CacheBanners;
using apptest::IdsInRotation;
using apptest::PromotionalBanners;
using apptest::ShownBanner;
using nlohmann::json;

engine::Rect BannerRect(AppRun& app) { return app.Find("Offline banner")->Transform().ScreenRect(); }

} // namespace

TEST(BuiltInBanners, ShowInTheStripWhenNoAddressIsSetAndOpenTheirStorePage) {
    AppRun app;
    // The hub shows the banner in its first frame; the banner chooses its picture in the next.
    app.Script().Frames(2);

    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2, 3}));
    std::string shown = ShownBanner(app);
    EXPECT_TRUE(shown == "banner_0" || shown == "banner_1" || shown == "banner_2") << shown;
    engine::Rect strip = app.Find("BannerStrip")->Transform().ScreenRect();
    engine::Rect banner = BannerRect(app);
    EXPECT_FLOAT_EQ(banner.y, strip.y);
    EXPECT_FLOAT_EQ(banner.height, 165) << "the strip's height, the banner height of the screen";
    EXPECT_FLOAT_EQ(strip.height, 165);
    EXPECT_NEAR(banner.width, 165 * 1280 / 200.0f, 0.5f) << "as wide as the picture at the strip's height";
    EXPECT_NEAR(banner.x + banner.width / 2, 540, 0.5f) << "centred in portrait";

    app.Script().TapObject("Offline banner");
    EXPECT_TRUE(app.Logged("Open URL: " + PromotionalBanners(app).currentBanner->pcUrl));
    EXPECT_TRUE(PromotionalBanners(app).currentBanner->pcUrl.starts_with("https://example.invalid/apps/"));
    EXPECT_EQ(app.Engine().Web().InFlightCount(), 0u) << "without an address nothing is downloaded";
}

// The cached configuration takes the defaults' place; it keeps the banners that the user (12, as the hub
// sets it) is old enough for, that have an address and a package identifier for the platform and that do
// not promote this app, and those with a picture for the device language.
TEST(CachedBanners, AreFilteredByAgePlatformAndLanguage) {
    auto withApp = [](int id, const char* key, const std::string& value) {
        json banner = BannerEntry(id, "http://127.0.0.1:9/p.png");
        banner[key] = value;
        return banner;
    };
    json aged12 = BannerEntry(10, "http://127.0.0.1:9/p.png"), aged13 = aged12, ageless = aged12;
    aged12["age"] = 12;
    aged13["id"] = 11;
    aged13["age"] = 13;
    ageless["id"] = 12;
    ageless.erase("age");
    json russianOnly = BannerEntry(50, "");
    russianOnly.erase("banner");
    russianOnly["banner-Russian"] = "http://127.0.0.1:9/ru.png";
    const std::string self = "app.avatarmaker.studio";
    const std::vector<json> banners{aged12,
                                    aged13,
                                    ageless,
                                    withApp(20, "androidBundle", self),
                                    withApp(21, "androidBundle", ""),
                                    withApp(22, "androidUrl", ""),
                                    withApp(30, "iosBundle", self),
                                    withApp(31, "iosBundle", ""),
                                    withApp(32, "iosUrl", ""),
                                    withApp(40, "pcBundle", self),
                                    withApp(41, "pcBundle", ""),
                                    withApp(42, "pcUrl", ""),
                                    russianOnly};
    struct Case {
        engine::PlatformKind platform;
        const char* language;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {engine::PlatformKind::Desktop, "English", {10, 20, 21, 22, 30, 31, 32}},
        {engine::PlatformKind::Android, "English", {10, 30, 31, 32, 40, 41, 42}},
        {engine::PlatformKind::Ios, "English", {10, 20, 21, 22, 40, 41, 42}},
        {engine::PlatformKind::Desktop, "Russian", {10, 20, 21, 22, 30, 31, 32, 50}},
    };
    for (const Case& c : cases) {
        AppRun app([&](launch::LaunchOptions& options) {
            options.platform = c.platform;
            options.language = c.language;
            CacheBanners(options.dataFolder, 4, banners);
        });
        app.Script().Frames(1);
        EXPECT_EQ(IdsInRotation(app), c.shown) << c.language << " on platform " << int(c.platform);
        EXPECT_EQ(PromotionalBanners(app).currentVersion, 4);
        EXPECT_TRUE(ShownBanner(app).starts_with("banner")) << ShownBanner(app);
    }
}

TEST(CachedBanners, ACacheThatIsNoConfigurationLeavesTheBuiltInBanners) {
    AppRun app([](launch::LaunchOptions& options) {
        enginetest::WriteFileAtomically(options.dataFolder / "bannersConfig.json", std::string("{\"version\": 3, "));
    });
    app.Script().Frames(1);
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(
        app.Logged("Warning: the cached banner configuration is not used: the banner configuration is no JSON"));
}

// With nothing to show the banner draws nothing and a press on the strip opens nothing.
TEST(CachedBanners, WithNoBannerForTheUserTheStripStaysEmpty) {
    AppRun app([](launch::LaunchOptions& options) {
        json adult = BannerEntry(11, "http://127.0.0.1:9/p.png");
        adult["age"] = 13;
        CacheBanners(options.dataFolder, 2, {adult});
    });
    app.Script().Frames(1);
    EXPECT_TRUE(IdsInRotation(app).empty());
    EXPECT_EQ(ShownBanner(app), "");
    app.Script().Tap({540, 1836});
    for (const std::string& line : app.LogLines())
        EXPECT_FALSE(line.starts_with("Open URL:")) << line;
}

// A banner changes every `delay` seconds while it is shown, never while hidden, and at the first frame
// after it is shown again.
TEST(BannerRotation, ChangesEveryDelayOnlyWhileShown) {
    AppRun app([](launch::LaunchOptions& options) {
        options.sceneValues = {"OfflineAds.delay=5"};
        CacheBanners(options.dataFolder, 1,
                     {BannerEntry(1, "http://127.0.0.1:9/1.png"), BannerEntry(2, "http://127.0.0.1:9/2.png"),
                      BannerEntry(3, "http://127.0.0.1:9/3.png")});
    });
    ads::OfflineAds& banners = PromotionalBanners(app);
    app.Script().Frames(1);
    float firstChange = banners.LastUpdateBanner;
    std::set<std::string> seen{ShownBanner(app)};
    for (int i = 0; i < 12; ++i) {
        app.Script().Wait(5.1);
        seen.insert(ShownBanner(app));
    }
    EXPECT_NEAR(banners.LastUpdateBanner - firstChange, 12 * 5.1f, 5.1f);
    EXPECT_GE(seen.size(), 2u) << "a random banner each time";

    banners.HideBanner();
    float hiddenAt = banners.LastUpdateBanner;
    std::string hiddenPicture = ShownBanner(app);
    app.Script().Wait(20);
    EXPECT_EQ(banners.LastUpdateBanner, hiddenAt);
    EXPECT_EQ(app.Find("Offline banner"), nullptr);

    banners.ShowBanner(168, ads::OfflineAds::AdPosition::Bottom);
    app.Script().Frames(1);
    EXPECT_NEAR(banners.LastUpdateBanner, app.Engine().GetTime().Now(), 0.02);
    EXPECT_FALSE(ShownBanner(app).empty());
}

// The banner is the strip's height and its picture's width at that height, but never wider than the
// strip: at the bottom centre in portrait, at the bottom left in landscape.
TEST(BannerSize, FollowsThePictureUpToTheStripsWidth) {
    struct Case {
        const char* name;
        int pictureWidth;
        int pictureHeight;
        int screenWidth;
        int screenHeight;
        float width;
        float height;
        float x;
    };
    // At 480 dpi the strip is 165 pixels high in portrait and 105 in landscape, at a canvas scale of 1.
    const Case cases[] = {
        {"narrow, portrait", 400, 100, 1080, 1920, 660, 165, 210},
        {"wide, portrait", 2000, 100, 1080, 1920, 1080, 165, 0},
        {"narrow, landscape", 400, 100, 1920, 1080, 420, 105, 0},
        {"wide, landscape", 3000, 100, 1920, 1080, 1920, 105, 0},
    };
    for (const Case& c : cases) {
        AppRun app([&](launch::LaunchOptions& options) {
            options.screenWidth = c.screenWidth;
            options.screenHeight = c.screenHeight;
            CacheBanners(options.dataFolder, 1, {BannerEntry(1, "http://127.0.0.1:9/1.png")});
            enginetest::WriteFileAtomically(ads::OfflineAds::Banner::PictureFile(options.dataFolder, 1),
                                            apptest::BannerPicture(c.pictureWidth, c.pictureHeight));
        });
        app.Script().Frames(2);
        engine::Rect banner = BannerRect(app);
        EXPECT_NEAR(banner.width, c.width, 0.5f) << c.name;
        EXPECT_NEAR(banner.height, c.height, 0.5f) << c.name;
        EXPECT_NEAR(banner.x, c.x, 0.5f) << c.name;
        EXPECT_NEAR(banner.y + banner.height, c.screenHeight, 0.5f) << c.name;
    }
}

// A banner whose picture file is missing or cannot be decoded leaves the rotation with a log line,
// instead of showing an empty strip.
TEST(BannerPictures, AMissingOrUndecodablePictureLeavesTheRotation) {
    AppRun app([](launch::LaunchOptions& options) {
        options.sceneValues = {"OfflineAds.delay=1"};
        CacheBanners(options.dataFolder, 1,
                     {BannerEntry(1, "http://127.0.0.1:9/1.png"), BannerEntry(2, "http://127.0.0.1:9/2.png"),
                      BannerEntry(3, "http://127.0.0.1:9/3.png"), BannerEntry(4, "http://127.0.0.1:9/4.png")});
        std::filesystem::remove(ads::OfflineAds::Banner::PictureFile(options.dataFolder, 2));
        enginetest::WriteFileAtomically(ads::OfflineAds::Banner::PictureFile(options.dataFolder, 3),
                                        std::string("<html>not found</html>"));
        // A PNG whose header is damaged.
        std::string huge = apptest::BannerPicture(1, 1);
        huge[16] = huge[17] = huge[20] = huge[21] = 0x7f;
        enginetest::WriteFileAtomically(ads::OfflineAds::Banner::PictureFile(options.dataFolder, 4), huge);
    });
    for (int i = 0; i < 20; ++i) {
        app.Script().Wait(1.1);
        EXPECT_EQ(ShownBanner(app), "banner1.banner");
    }
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1}));
    EXPECT_TRUE(app.Logged("Banner 2 leaves the rotation, its picture file is missing"));
    auto lines = app.LogLines();
    for (int id : {3, 4})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) {
                                    return line.starts_with("Banner " + std::to_string(id) +
                                                            " leaves the rotation, its picture cannot be shown: ");
                                }),
                  1)
            << id;
}

// A press opens the current banner's address for the running platform, and only an address that cannot
// be taken for something else.
TEST(BannerPress, OpensTheAddressForThePlatformWhenItIsSafe) {
    struct Case {
        engine::PlatformKind platform;
        const char* pcUrl;
        const char* logged;
    };
    const Case cases[] = {
        {engine::PlatformKind::Android, "https://example.invalid/pc", "Open URL: https://example.invalid/android"},
        {engine::PlatformKind::Ios, "https://example.invalid/pc", "Open URL: https://example.invalid/ios"},
        {engine::PlatformKind::Desktop, "https://example.invalid/pc", "Open URL: https://example.invalid/pc"},
        {engine::PlatformKind::Desktop, "-oProxyCommand=evil",
         "Refused to open the banner address \"-oProxyCommand=evil\""},
        {engine::PlatformKind::Desktop, "https://example.invalid/\nOpen URL: https://forged",
         "Refused to open the banner address \"https://example.invalid/\\x0aOpen URL: https://forged\""},
    };
    for (const Case& c : cases) {
        AppRun app([&](launch::LaunchOptions& options) {
            options.platform = c.platform;
            json banner = BannerEntry(1, "http://127.0.0.1:9/1.png");
            banner["androidUrl"] = "https://example.invalid/android";
            banner["iosUrl"] = "https://example.invalid/ios";
            banner["pcUrl"] = c.pcUrl;
            CacheBanners(options.dataFolder, 1, {banner});
        });
        app.Script().Frames(2);
        app.Script().TapObject("Offline banner");
        auto lines = app.LogLines();
        EXPECT_TRUE(app.Logged(c.logged)) << c.logged;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.starts_with("Open URL:"); }),
                  std::string(c.logged).starts_with("Open URL:") ? 1 : 0)
            << c.logged;
    }
}
