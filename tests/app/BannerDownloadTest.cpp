// The promotional banners' downloads against a real HTTP server on 127.0.0.1: a newer configuration and
// its pictures, the cache on the next start, and every failure leaving the banners and the data folder as
// they were.

#include "AppTestKit.h"
#include "BannerTestKit.h"
#include "engine/LoopbackServer.h"

#include "engine/io/FileIO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using apptest::AppRun;
using apptest::BannerConfigText;
using apptest::BannerEntry;
using apptest::BannerPicture;
using apptest::FilesIn;
using apptest::HoldsNoPartialFile;
using apptest::IdsInRotation;
using apptest::ShownBanner;
using enginetest::LoopbackServer;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

long long UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A server with a configuration of `version` and two banners whose pictures it serves.
struct BannerServer {
    LoopbackServer server;
    std::string config;
    std::string firstPicture = BannerPicture(640, 100, 90);
    std::string secondPicture = BannerPicture(800, 100, 200);

    explicit BannerServer(int version = 2) {
        config =
            BannerConfigText(version, {BannerEntry(1, server.Url("/p1.png")), BannerEntry(2, server.Url("/p2.png"))});
        server.Route("/config.json", 200, config);
        server.Route("/p1.png", 200, firstPicture);
        server.Route("/p2.png", 200, secondPicture);
    }
    std::function<void(launch::LaunchOptions&)> Options() {
        return [this](launch::LaunchOptions& options) {
            options.sceneValues = {"OfflineAds.configLink=" + server.Url("/config.json")};
        };
    }
    long Asked(const std::string& path) {
        auto requests = server.Requests();
        return std::count(requests.begin(), requests.end(), path);
    }
};

std::string FileText(const std::filesystem::path& file) { return engine::ReadFileText(file).value_or("(none)"); }

} // namespace

TEST(BannerDownload, ANewerConfigurationIsUsedOnceItsPicturesAreOnDiskAndStaysCached) {
    BannerServer web;
    long long before = UnixSeconds();
    AppRun app(web.Options());
    app.Script().WaitDownloads(10);
    long long after = UnixSeconds();

    // The address carries the Unix seconds, so that two starts a second apart ask for different ones.
    auto requests = web.server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    ASSERT_THAT(requests[0], StartsWith("/config.json?i="));
    long long seconds = std::stoll(requests[0].substr(requests[0].find('=') + 1));
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);
    EXPECT_EQ(requests[1], "/p1.png");
    EXPECT_EQ(requests[2], "/p2.png");

    const std::filesystem::path& data = app.DataFolder();
    EXPECT_EQ(FileText(data / "bannersConfig.json"), web.config);
    EXPECT_EQ(FileText(data / "banner1.banner"), web.firstPicture);
    EXPECT_EQ(FileText(data / "banner2.banner"), web.secondPicture);
    EXPECT_FALSE(std::filesystem::exists(data / "newBannersConfig.json")) << "moved into place";
    EXPECT_TRUE(HoldsNoPartialFile(data));
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2}));
    EXPECT_THAT(ShownBanner(app), testing::AnyOf("banner1.banner", "banner2.banner"));
    EXPECT_TRUE(app.Logged("The banner configuration 2 is in use"));

    web.server.Stop();
    app.Restart();
    app.Script().WaitDownloads(10);
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2}));
    EXPECT_THAT(ShownBanner(app), testing::AnyOf("banner1.banner", "banner2.banner"));
    EXPECT_EQ(FileText(data / "bannersConfig.json"), web.config);
}

// A configuration that cannot be had leaves the banners as they were, writes no file but the downloaded
// text, and logs why.
TEST(BannerDownload, AConfigurationThatCannotBeHadChangesNothing) {
    struct Case {
        const char* name;
        LoopbackServer::Reply reply;
        const char* reason;
        bool textKept; // the whole text arrived and was written before it was found wanting
    };
    const std::string overCap(1024 * 1024 + 1, ' ');
    const Case cases[] = {
        {"not found", {404, "gone", {}, LoopbackServer::Sending::Whole}, "HTTP status 404", false},
        {"a redirect loop",
         {302, "", {{"Location", "/config.json"}}, LoopbackServer::Sending::Whole},
         "more than 5 redirects",
         false},
        {"over the cap, chunked",
         {200, overCap, {}, LoopbackServer::Sending::Chunked},
         "larger than 1048576 bytes",
         false},
        {"no JSON",
         {200, "<html>maintenance</html>", {}, LoopbackServer::Sending::Whole},
         "the banner configuration is no JSON",
         true},
        {"not newer",
         {200, BannerConfigText(0, {BannerEntry(9, "/p9.png")}), {}, LoopbackServer::Sending::Whole},
         "is not newer than 0",
         true},
    };
    for (const Case& c : cases) {
        BannerServer web;
        LoopbackServer::Reply reply = c.reply;
        for (auto& [name, value] : reply.headers)
            value = web.server.Url(value);
        web.server.Route("/config.json", reply);
        AppRun app(web.Options());
        app.Script().WaitDownloads(10);

        EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2, 3})) << c.name << ": the built-in banners stay";
        const std::filesystem::path& data = app.DataFolder();
        EXPECT_EQ(std::filesystem::exists(data / "newBannersConfig.json"), c.textKept) << c.name;
        EXPECT_FALSE(std::filesystem::exists(data / "bannersConfig.json")) << c.name;
        EXPECT_THAT(FilesIn(data), testing::Not(Contains(HasSubstr(".banner")))) << c.name;
        EXPECT_TRUE(HoldsNoPartialFile(data)) << c.name;
        EXPECT_EQ(web.Asked("/p1.png"), 0) << c.name;
        auto lines = app.LogLines();
        EXPECT_THAT(lines, Contains(HasSubstr(c.reason))) << c.name;
    }
}

// The cached configuration's version is what a download must pass: an equal one changes nothing.
TEST(BannerDownload, AnEqualVersionChangesNothing) {
    BannerServer web(3);
    AppRun app([&](launch::LaunchOptions& options) {
        web.Options()(options);
        apptest::CacheBanners(options.dataFolder, 3, {BannerEntry(7, "http://127.0.0.1:9/7.png")});
    });
    app.Script().WaitDownloads(10);
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{7}));
    EXPECT_EQ(web.Asked("/p1.png") + web.Asked("/p2.png"), 0);
    EXPECT_THAT(FileText(app.DataFolder() / "bannersConfig.json"), HasSubstr("\"id\": 7"));
    EXPECT_TRUE(app.Logged("The downloaded banner configuration 3 is not newer than 3: the banners stay"));
}

// Until every picture is on disk the new configuration waits; a failed picture is fetched again after 2 s.
TEST(BannerDownload, AFailedPictureIsFetchedAgainAndHoldsTheUpdateBack) {
    BannerServer web;
    web.server.Route("/p2.png", 503, "busy");
    AppRun app(web.Options());
    app.Script().WaitDownloads(10);

    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "bannersConfig.json"));
    EXPECT_TRUE(std::filesystem::exists(app.DataFolder() / "newBannersConfig.json"));
    EXPECT_THAT(app.LogLines(), Contains(HasSubstr("(HTTP status 503): trying again in 2 s")));

    web.server.Route("/p2.png", 200, web.secondPicture);
    app.Script().Wait(2.1);
    app.Script().WaitDownloads(10);
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2}));
    EXPECT_EQ(FileText(app.DataFolder() / "bannersConfig.json"), web.config);
    EXPECT_EQ(web.Asked("/p2.png"), 2);
    EXPECT_TRUE(HoldsNoPartialFile(app.DataFolder()));
}

// A picture that never comes is tried six times, 2, 4, 8, 16 and 32 s apart, then the update is given up
// for this start; the banners in use stay.
TEST(BannerDownload, APictureThatNeverComesGivesTheUpdateUpAfterFiveRetries) {
    BannerServer web;
    web.server.Route("/p2.png", 404, "gone");
    AppRun app(web.Options());
    for (int second = 0; second < 70; ++second) {
        app.Script().WaitDownloads(10);
        app.Script().Wait(1);
    }
    EXPECT_EQ(web.Asked("/p2.png"), 6);
    EXPECT_THAT(app.LogLines(), Contains(HasSubstr("(HTTP status 404): given up after 6 tries")));
    EXPECT_TRUE(app.Logged("Not every banner picture could be downloaded: the banner configuration 2 is not used"));
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "bannersConfig.json"));
    EXPECT_EQ(app.Engine().Web().InFlightCount(), 0u);
}

// A picture is stored as it came; one that is no picture is left out of the rotation when it would show.
TEST(BannerDownload, ACorruptPictureIsLeftOutOfTheRotation) {
    BannerServer web;
    web.server.Route("/p2.png", 200, "GIF89a, not what was promised");
    AppRun app([&](launch::LaunchOptions& options) {
        web.Options()(options);
        options.sceneValues.push_back("OfflineAds.delay=1");
    });
    app.Script().WaitDownloads(10);
    for (int i = 0; i < 10; ++i) {
        app.Script().Wait(1.1);
        EXPECT_EQ(ShownBanner(app), "banner1.banner");
    }
    EXPECT_EQ(IdsInRotation(app), (std::vector<int>{1}));
    EXPECT_THAT(app.LogLines(), Contains(StartsWith("Banner 2 leaves the rotation, its picture cannot be shown: ")));
    EXPECT_EQ(FileText(app.DataFolder() / "banner2.banner"), "GIF89a, not what was promised");
    EXPECT_TRUE(HoldsNoPartialFile(app.DataFolder()));
}
