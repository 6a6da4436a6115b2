// The engine's downloads: transfers on worker threads, results handed over on the main thread in a frame
// through the queue of every worker's results, stops when nobody waits any more, and the automation's
// wait for them.

#include "EngineTestKit.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/net/WebDownloads.h"
#include "engine/scene/Component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <thread>

using namespace engine;
using enginetest::TestEngine;
using testing::HasSubstr;

namespace {

// Fetches addresses one after the other and keeps what arrived, with the frame and the thread it was
// handed over in.
class Fetcher : public ComponentOf<Fetcher> {
public:
    std::vector<DownloadResult> results;
    // This and the thread are overwritten at each arrival, so after several addresses they
    // describe only the last one.
    uint64_t frame = 0;
    std::thread::id thread;

    // The list is taken by value so that the coroutine keeps its own copy; a reference to the
    // caller's list could dangle once the task is suspended.
    Task Fetch(std::vector<std::string> addresses) {
        for (const std::string& address : addresses) {
            // The next address starts only after the previous result was handed over, so one
            // Fetcher has at most one download in flight. A failure comes back as a result too,
            // not as an exception, and the loop goes on.
            results.push_back(co_await GetEngine().Web().Start(address));
            frame = GetEngine().GetTime().FrameCount();
            thread = std::this_thread::get_id();
        }
    }
};

// Fills the bytes and leaves the error empty: "{}" becomes two bytes that count as a success.
DownloadResult Bytes(const std::string& text) { return {{text.begin(), text.end()}, {}}; }

std::chrono::steady_clock::time_point SecondsFromNow(int seconds) {
    return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

// StartTask runs Fetch up to its first co_await at once, so the first download is in flight when
// this returns, with no further frame needed.
Fetcher& StartFetching(TestEngine& engine, std::vector<std::string> addresses) {
    auto& fetcher = engine->CreateObject("fetcher").AddComponent<Fetcher>();
    engine.Frames(1);
    fetcher.StartTask(fetcher.Fetch(std::move(addresses)));
    return fetcher;
}

// Returns the runner's status, 0 for success, and replaces whatever errors held, even when the run
// succeeds. The name "script" is what messages carry before the line number, as in "script:1:".
int RunScript(TestEngine& engine, const std::string& text, std::string& errors) {
    ScriptRunner runner(*engine);
    std::istringstream script(text);
    std::ostringstream messages;
    int status = runner.Run(script, "script", messages);
    errors = messages.str();
    return status;
}

} // namespace

TEST(WebDownloads, ATaskGetsTheResultOnTheMainThreadInTheFrameAfterItArrived) {
    TestEngine engine;
    engine.web.Answer("http://127.0.0.1:1/config.json", Bytes("{}"));
    Fetcher& fetcher = StartFetching(engine, {"http://127.0.0.1:1/config.json"});
    EXPECT_EQ(engine->Web().InFlightCount(), 1u);

    // Waits for the transfer itself to finish, not for its handover; five seconds is only the
    // limit for a transfer that hangs.
    ASSERT_TRUE(engine->Web().WaitForFinished(SecondsFromNow(5)));
    EXPECT_TRUE(fetcher.results.empty()) << "nothing arrives between frames";
    // Read before the frame runs: StartFetching ran one frame, so the count is 1 and the result is
    // due in frame 2.
    uint64_t frameOfArrival = engine->GetTime().FrameCount() + 1;
    engine.Frames(1);

    ASSERT_EQ(fetcher.results.size(), 1u);
    EXPECT_TRUE(fetcher.results[0].Ok());
    EXPECT_EQ(std::string(fetcher.results[0].bytes.begin(), fetcher.results[0].bytes.end()), "{}");
    EXPECT_EQ(fetcher.frame, frameOfArrival);
    EXPECT_EQ(fetcher.thread, std::this_thread::get_id());
    EXPECT_EQ(engine->Web().InFlightCount(), 0u);
}

// Watches a download from its every-frame call.
class DownloadWatcher : public ComponentOf<DownloadWatcher> {
public:
    // Not owned, and null until the test sets it; the download must stay in place for every frame
    // run after that.
    const Download* download = nullptr;
    bool sawItDone = false;

protected:
    // Set anew in each frame, so it tells what the last frame saw.
    void OnFrame() override { sawItDone = download && download->Done(); }
};

// A finished download comes through the same queue as the worker thread's results: in the order it was
// posted, and before the frame's every-frame calls, which see it in the frame it arrives.
TEST(WebDownloads, ArrivesAmongTheWorkersDeliveriesInTheOrderPosted) {
    TestEngine engine;
    engine.web.Answer("http://127.0.0.1:1/config.json", Bytes("{}"));
    auto& watcher = engine->CreateObject("watcher").AddComponent<DownloadWatcher>();
    engine.Frames(1);
    Download download = engine->Web().Start("http://127.0.0.1:1/config.json");
    watcher.download = &download;
    // The transfer must finish before the Post below, so that its result is ahead in the queue;
    // otherwise the posted call could run first and read false.
    ASSERT_TRUE(engine->Web().WaitForFinished(SecondsFromNow(5)));
    // Stays empty if the posted call never runs, which tells that case apart from a call that ran
    // too early and read false.
    std::optional<bool> doneForTheNextDelivery;
    engine->Deliveries().Post([&] { doneForTheNextDelivery = download.Done(); });
    EXPECT_FALSE(download.Done()) << "nothing arrives between frames";

    engine.Frames(1);
    EXPECT_EQ(doneForTheNextDelivery, std::optional<bool>(true));
    EXPECT_TRUE(watcher.sawItDone);
    EXPECT_EQ(engine->Web().InFlightCount(), 0u);
}

TEST(WebDownloads, AFailureCarriesItsReasonAndNoPartOfABody) {
    TestEngine engine;
    // The answer has both a body and an error, to show that the body is dropped. The second
    // address is given no answer, so it fails for a different reason.
    engine.web.Answer("http://127.0.0.1:1/half", {{'h', 'a', 'l', 'f'}, "the body is larger than 4 bytes"});
    Fetcher& fetcher = StartFetching(engine, {"http://127.0.0.1:1/half", "http://127.0.0.1:1/unknown"});
    std::string errors;
    // One wait covers both addresses, although the second download starts only when the first
    // result is handed over.
    ASSERT_EQ(RunScript(engine, "wait-downloads 5\n", errors), 0) << errors;

    ASSERT_EQ(fetcher.results.size(), 2u);
    EXPECT_EQ(fetcher.results[0].error, "the body is larger than 4 bytes");
    EXPECT_TRUE(fetcher.results[0].bytes.empty());
    EXPECT_THAT(fetcher.results[1].error, HasSubstr("no answer"));
}

// A download that nobody awaits any more (its task stopped with its object) is stopped too, instead of
// running on for the rest of the session.
TEST(WebDownloads, AStoppedTaskStopsItsDownload) {
    TestEngine engine;
    engine.web.Hold();
    Fetcher& fetcher = StartFetching(engine, {"http://127.0.0.1:1/slow"});
    fetcher.Object().SetActive(false);
    engine.Frames(1);

    ASSERT_TRUE(engine->Web().WaitForFinished(SecondsFromNow(5))) << "the held transfer was stopped";
    // The stopped transfer still counts as in flight until a frame takes it from the queue.
    engine.Frames(1);
    EXPECT_EQ(engine->Web().InFlightCount(), 0u);
    EXPECT_TRUE(fetcher.results.empty());
    engine.web.Release();
}

TEST(WebDownloads, ClosingTheEngineStopsTheDownloadsInFlight) {
    TestEngine engine;
    engine.web.Hold();
    // Held in the test's own variable, so it isn't stopped for want of a waiter; only closing the
    // engine can stop it.
    Download kept = engine->Web().Start("http://127.0.0.1:1/slow");
    auto started = std::chrono::steady_clock::now();
    engine.engine.reset();
    // The transfer is never released here, so a close that waited for it to complete by itself
    // would go past this limit.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_FALSE(kept.Done()) << "a download may outlive the engine; it never completes";
}

TEST(WaitDownloads, RunsFramesOnlyUntilTheLastDownloadHasArrived) {
    TestEngine engine;
    engine.web.Answer("http://127.0.0.1:1/a", Bytes("a"));
    engine.web.Answer("http://127.0.0.1:1/b", Bytes("b"));
    Fetcher& fetcher = StartFetching(engine, {"http://127.0.0.1:1/a", "http://127.0.0.1:1/b"});
    // Taken after the frame that StartFetching runs. From a count of 1, "a" arrives in frame 2 and
    // starts "b", which arrives in frame 3; one more frame makes 4 - 1 = 3.
    uint64_t before = engine->GetTime().FrameCount();
    std::string errors;

    ASSERT_EQ(RunScript(engine, "wait-downloads\n", errors), 0) << errors;

    EXPECT_EQ(fetcher.results.size(), 2u);
    EXPECT_EQ(engine->Web().InFlightCount(), 0u);
    EXPECT_LE(engine->GetTime().FrameCount() - before, 3u) << "a frame per arrival and one to draw";
    uint64_t after = engine->GetTime().FrameCount();
    ASSERT_EQ(RunScript(engine, "wait-downloads 1\n", errors), 0) << errors;
    EXPECT_EQ(engine->GetTime().FrameCount(), after) << "with nothing in flight it runs no frame";
}

TEST(WaitDownloads, FailsAfterItsTimeNamingWhatIsStillInFlight) {
    TestEngine engine;
    engine.web.Hold();
    StartFetching(engine, {"http://127.0.0.1:1/slow"});
    std::string errors;
    auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(RunScript(engine, "wait-downloads 0.2\n", errors), 1);

    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_THAT(errors, HasSubstr("script:1: downloads still in flight after 0.2 s: http://127.0.0.1:1/slow"));
    // The second argument is refused while the download is still held, so the message is about
    // usage and not about the time.
    EXPECT_EQ(RunScript(engine, "wait-downloads 1 2\n", errors), 1);
    EXPECT_THAT(errors, HasSubstr("usage: wait-downloads [SECS]"));
    engine.web.Release();
}
