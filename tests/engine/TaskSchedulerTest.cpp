/*
 * Runs coroutine tasks and delayed calls on a component and checks the exact frame in which each
 * goes on. The worker's coroutines write step@frame entries to its journal; the tests start them,
 * advance the engine by a counted number of frames and compare the entries. Each test runs one
 * frame before starting anything, so the work begins in frame 1. The expected numbers count 60
 * frames to the second, so a wait of half a second takes 30 frames.
 */
#include "EngineTestKit.h"

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::TestEngine;

namespace {

// A component whose tasks write what they reach, with the frame, to a journal.
class Worker : public ComponentOf<Worker> {
public:
    std::vector<std::string> journal;
    bool ready = false;

    // The frame is read when the step runs, so an entry shows when a wait really ended.
    void Note(const std::string& step) {
        journal.push_back(step + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
    }

    Task Waits() {
        Note("start");
        co_await NextFrame{};
        Note("next");
        co_await WaitSeconds{0.5};
        Note("half");
        // The condition reads the component through this, so the worker has to outlive the wait.
        co_await WaitUntil{[this] { return ready; }};
        Note("ready");
        co_await EndOfFrame{};
        Note("drawn");
    }
    Task Inner() {
        Note("inner");
        co_await WaitSeconds{0.1};
        Note("inner-done");
    }
    Task Outer() {
        Note("outer");
        // Awaiting a task starts it at once and goes on in the frame it ends: inner shares frame 1
        // with outer, and outer-done shares frame 7 with inner-done.
        co_await Inner();
        Note("outer-done");
    }
    Task Failing() {
        // A task's first step runs inside StartTask, so this wait moves the throw into a later
        // frame, where the scheduler has to deal with it.
        co_await NextFrame{};
        throw std::runtime_error("task broke");
    }
    Task Forever() {
        for (;;) {
            Note("tick");
            co_await NextFrame{};
        }
    }
};

Worker& AddWorker(TestEngine& engine) { return engine->CreateObject("worker").AddComponent<Worker>(); }

} // namespace

TEST(Tasks, EachWaitResumesWhenItIsDue) {
    TestEngine engine;
    Worker& worker = AddWorker(engine);
    engine.Frames(1);
    worker.StartTask(worker.Waits());
    EXPECT_EQ(worker.journal, (std::vector<std::string>{"start@1"})); // the first step runs at once
    engine.Frames(1);
    EXPECT_EQ(worker.journal.back(), "next@2");
    engine.Frames(29); // 0.5 s after frame 2 is frame 32
    EXPECT_EQ(worker.journal.back(), "next@2");
    engine.Frames(1);
    EXPECT_EQ(worker.journal.back(), "half@32");
    // Frames 33 to 37 find the flag still false and add nothing. Once set, it is seen in frame 38,
    // and the end of that same frame resumes the last wait.
    engine.Frames(5);
    EXPECT_EQ(worker.journal.size(), 3u);
    worker.ready = true;
    engine.Frames(1);
    EXPECT_EQ(worker.journal, (std::vector<std::string>{"start@1", "next@2", "half@32", "ready@38", "drawn@38"}));
}

TEST(Tasks, ANestedTaskRunsToItsEndBeforeTheOuterGoesOn) {
    TestEngine engine;
    Worker& worker = AddWorker(engine);
    engine.Frames(1);
    worker.StartTask(worker.Outer());
    engine.Frames(10);
    EXPECT_EQ(worker.journal, (std::vector<std::string>{"outer@1", "inner@1", "inner-done@7", "outer-done@7"}));
}

TEST(Tasks, DeactivatingOrDestroyingTheObjectStopsItsTasks) {
    for (bool destroy : {false, true}) {
        TestEngine engine;
        Worker& worker = AddWorker(engine);
        engine.Frames(1);
        worker.StartTask(worker.Forever());
        engine.Frames(2);
        // One tick comes from the start in frame 1, the others from frames 2 and 3.
        ASSERT_EQ(worker.journal.size(), 3u);
        if (destroy) {
            engine->Destroy(worker.Object());
            engine.Frames(3); // the object is freed: nothing may resume into it
            continue;
        }
        worker.Object().SetActive(false);
        engine.Frames(3);
        worker.Object().SetActive(true);
        engine.Frames(3);
        EXPECT_EQ(worker.journal.size(), 3u) << "a stopped task stays stopped after reactivation";
    }
}

TEST(Tasks, AFailureIsLoggedAndOtherTasksGoOn) {
    TestEngine engine;
    Worker& worker = AddWorker(engine);
    engine.Frames(1);
    worker.StartTask(worker.Failing());
    worker.StartTask(worker.Forever());
    engine.Frames(3);
    EXPECT_NE(std::find_if(engine.log.begin(), engine.log.end(),
                           [](const std::string& line) { return line.find("task broke") != std::string::npos; }),
              engine.log.end());
    // The other task broke in frame 2, so a tick in frame 4 shows that this one kept being
    // resumed.
    EXPECT_EQ(worker.journal.back(), "tick@4");
}

TEST(Tasks, DelayedCallsRunOnceWhenDueEvenOnAnInactiveObjectAndDieWithIt) {
    TestEngine engine;
    Worker& worker = AddWorker(engine);
    std::vector<std::string> calls;
    engine.Frames(1);
    worker.Invoke(
        "Hello", [&] { calls.push_back("hello"); }, 0.25);
    worker.Invoke(
        "Later", [&] { calls.push_back("later"); }, 0.5);
    worker.Invoke(
        "Never", [&] { calls.push_back("never"); }, 1.0);
    // The calls are due in frames 16, 31 and 61. The three runs end at frames 21, 41 and 101, so
    // the last call would have run had its object lived.
    engine.Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"hello"}));
    worker.Object().SetActive(false); // only tasks stop with deactivation, as game engines do
    engine.Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"hello", "later"}));
    engine->Destroy(worker.Object());
    engine.Frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"hello", "later"}));
}

// Only the ends of waits of a time and the delayed calls are a timer's own events; frames that resume a
// task for the next frame or a condition, or draw, are not.
TEST(Tasks, TimedWakeUpsCountTheWaitsOfATimeThatEndedAndTheDelayedCallsThatRan) {
    TestEngine engine;
    Worker& worker = AddWorker(engine);
    engine.Frames(1);
    worker.StartTask(worker.Waits());
    worker.StartTask(worker.Forever());
    worker.Invoke(
        "Later", [] {}, 0.25);
    const uint64_t before = engine->Tasks().TimedWakeUps();

    std::vector<uint64_t> frames;
    // Stepping a single frame at a time ties each rise of the counter to the frame that caused it.
    for (int frame = 2; frame <= 40; ++frame) {
        uint64_t wakeUps = engine->Tasks().TimedWakeUps();
        engine.Frames(1);
        if (engine->Tasks().TimedWakeUps() != wakeUps)
            frames.push_back(engine->GetTime().FrameCount());
    }
    // This ends the condition wait and then the end-of-frame wait, and neither may raise the
    // counter.
    worker.ready = true;
    engine.Frames(2);

    EXPECT_EQ(frames, (std::vector<uint64_t>{16, 32})) << "the delayed call at 0.25 s and the half second's end";
    EXPECT_EQ(engine->Tasks().TimedWakeUps(), before + 2);
}
