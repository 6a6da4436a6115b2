// The libcurl client against a real HTTP server on 127.0.0.1: what it fetches, and every way outside data
// can go wrong, each ending in an error with its reason and no bytes.

#include "engine/LoopbackServer.h"

#include "platform/net/CurlHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using enginetest::LoopbackServer;
using Sending = LoopbackServer::Sending;
using testing::HasSubstr;

// A small cap and short timeouts, so that the failures are quick to reach.
engine::DownloadLimits TestLimits() {
    // The cap of 64 * 1024 is 65536, the number the over-cap cases look for in their error text,
    // so the two must change together.
    engine::DownloadLimits limits;
    limits.maxBytes = 64 * 1024;
    limits.connectTimeout = std::chrono::milliseconds(2000);
    limits.totalTimeout = std::chrono::milliseconds(3000);
    return limits;
}

// Fetches once with a client made for this call and returns the time taken; the outcome goes into
// `result`. The empty last argument means that nobody can ask this transfer to stop, so only its
// limits can cut it short.
std::chrono::steady_clock::duration TimeToFetch(const std::string& url, const engine::DownloadLimits& limits,
                                                engine::DownloadResult& result) {
    auto started = std::chrono::steady_clock::now();
    result = platform::net::CurlHttpClient().Fetch(url, limits, {});
    return std::chrono::steady_clock::now() - started;
}

// One reply of the server and what the client must make of it. `expectedBody` chooses the branch
// of the test: `reason` is looked at only when it is null. The text pointers are not owned, so
// what they point to must outlive the cases.
struct FetchCase {
    const char* name;
    const char* path;
    LoopbackServer::Reply reply;
    const char* expectedBody; // null: the fetch fails
    const char* reason;       // a part of the error
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages, instead of
// dumping the bytes of the struct.
void PrintTo(const FetchCase& c, std::ostream* out) { *out << c.name; }

class CurlFetch : public testing::TestWithParam<FetchCase> {};

TEST_P(CurlFetch, AnswersTheBodyOrAnErrorWithItsReason) {
    const FetchCase& c = GetParam();
    LoopbackServer server;
    // Every case gets this route, though only the followed redirect leads to it.
    server.Route("/ok", {200, "the whole body", {}, Sending::Whole});
    // The parameter is const and shared, so the headers are rewritten in a copy.
    LoopbackServer::Reply reply = c.reply;
    for (auto& [name, value] : reply.headers)
        if (name == "Location" && value.starts_with("/"))
            value = server.Url(value);
    server.Route(c.path, reply);

    engine::DownloadResult result;
    // Two seconds is less than the total timeout of three, so a case that ended only by running
    // into that timeout fails here, even if its error looked right.
    EXPECT_LT(TimeToFetch(server.Url(c.path), TestLimits(), result), std::chrono::seconds(2));
    if (c.expectedBody) {
        EXPECT_TRUE(result.Ok()) << result.error;
        EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), c.expectedBody);
    } else {
        EXPECT_FALSE(result.Ok());
        EXPECT_THAT(result.error, HasSubstr(c.reason));
        // This covers the error pages too: the "no such page" sent with the 404 must not reach the
        // caller as bytes.
        EXPECT_TRUE(result.bytes.empty()) << "never a part of a body";
    }
}

// 200 * 1024 is 204800 bytes, about three times the cap of 65536.
const std::string kOverCap(200 * 1024, 'x');
// Exactly the cap, 65536 bytes, which must still be accepted: the limit is inclusive. The case
// keeps only the c_str() of this string, so it has to stay a constant that lives as long as the
// program.
const std::string kAtCap(64 * 1024, 'y');

// The two over-cap cases share one body and one message and differ in how it is sent: a chunked
// reply does not tell its size beforehand, so the excess shows only as data arrives. The lambda at
// the end makes each case's name part of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurlFetch,
    testing::Values(
        FetchCase{"Success", "/config.json", {200, "{\"version\": 2}", {}, Sending::Whole}, "{\"version\": 2}", ""},
        FetchCase{"ABodyAtTheCap", "/exact", {200, kAtCap, {}, Sending::Chunked}, kAtCap.c_str(), ""},
        FetchCase{
            "ARedirectIsFollowed", "/moved", {302, "", {{"Location", "/ok"}}, Sending::Whole}, "the whole body", ""},
        FetchCase{"NotFound", "/missing", {404, "no such page", {}, Sending::Whole}, nullptr, "HTTP status 404"},
        FetchCase{"AServerError", "/broken", {500, "oops", {}, Sending::Whole}, nullptr, "HTTP status 500"},
        FetchCase{"ARedirectLoop",
                  "/loop",
                  {302, "", {{"Location", "/loop"}}, Sending::Whole},
                  nullptr,
                  "more than 5 redirects"},
        FetchCase{"ARedirectToAFile", "/to-file", {302, "", {{"Location", "file:///etc/passwd"}}}, nullptr, "file"},
        FetchCase{"AChunkedBodyOverTheCap",
                  "/big",
                  {200, kOverCap, {}, Sending::Chunked},
                  nullptr,
                  "larger than 65536 bytes"},
        FetchCase{"AnAnnouncedLengthOverTheCap",
                  "/long",
                  {200, kOverCap, {}, Sending::Whole},
                  nullptr,
                  "larger than 65536 bytes"}),
    [](const testing::TestParamInfo<FetchCase>& info) { return info.param.name; });

// A server that takes the request and never answers is cut off by the total timeout, and one whose body
// stops coming by the low-speed limit; both are shortened here from the shipped 30 s and 10 s.
TEST(CurlHttpClient, AStallingServerIsCutOffByTheTimeouts) {
    LoopbackServer server;
    server.Route("/stall", {200, "", {}, Sending::Nothing});
    server.Route("/slow", {200, std::string(400, 'z'), {}, Sending::PartThenStall});
    engine::DownloadLimits shortTotal = TestLimits();
    shortTotal.totalTimeout = std::chrono::milliseconds(400);
    engine::DownloadLimits shortLowSpeed = TestLimits();
    // The total timeout is moved far away, to 20 s, so that the low-speed limit of 1 s is what
    // ends this transfer. The 6 s bound below tells the two apart.
    shortLowSpeed.totalTimeout = std::chrono::seconds(20);
    shortLowSpeed.lowSpeedTime = std::chrono::seconds(1);

    engine::DownloadResult stalled;
    EXPECT_LT(TimeToFetch(server.Url("/stall"), shortTotal, stalled), std::chrono::milliseconds(1500));
    EXPECT_THAT(stalled.error, HasSubstr("timed out"));
    EXPECT_TRUE(stalled.bytes.empty());

    engine::DownloadResult slow;
    EXPECT_LT(TimeToFetch(server.Url("/slow"), shortLowSpeed, slow), std::chrono::seconds(6));
    EXPECT_THAT(slow.error, HasSubstr("too slow"));
    EXPECT_TRUE(slow.bytes.empty()) << "the half that came is dropped";
}

TEST(CurlHttpClient, FetchesOnlyHttpAndHttps) {
    platform::net::CurlHttpClient client;
    // One client serves all four addresses, so a refusal must not depend on a fresh one. The empty
    // address has no scheme at all and must fail as well.
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1:1/x", "gopher://127.0.0.1:1/", ""}) {
        engine::DownloadResult result = client.Fetch(address, TestLimits(), {});
        EXPECT_FALSE(result.Ok()) << address;
        EXPECT_TRUE(result.bytes.empty()) << address;
    }
}

TEST(CurlHttpClient, ARefusedConnectionIsAnError) {
    std::string address;
    {
        // The server lives only inside this block; the address outlives it and then names a port
        // where it no longer listens.
        LoopbackServer closed;
        address = closed.Url("/config.json");
    }
    engine::DownloadResult result = platform::net::CurlHttpClient().Fetch(address, TestLimits(), {});
    EXPECT_FALSE(result.Ok());
    // Only the presence of a reason is checked here, not its wording.
    EXPECT_FALSE(result.error.empty());
}

// A transfer waiting on a server that never answers ends soon after it is asked to stop, long before
// its timeouts.
TEST(CurlHttpClient, AStopEndsATransferEarly) {
    LoopbackServer server;
    server.Route("/stall", {200, "", {}, Sending::Nothing});
    platform::net::CurlHttpClient client;
    // The default limits are kept, so neither timeout can end the transfer within the bound
    // checked below.
    engine::DownloadLimits patient;
    std::stop_source stop;
    // Fetch blocks this thread, so the stop has to come from another one, 100 ms after that thread
    // starts.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop.request_stop();
    });
    auto started = std::chrono::steady_clock::now();
    engine::DownloadResult result = client.Fetch(server.Url("/stall"), patient, stop.get_token());
    // The thread uses `stop` by reference and must be joined before both go out of scope;
    // destroying a joinable std::thread would end the program.
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2500));
    EXPECT_EQ(result.error, "stopped");
}

} // namespace
