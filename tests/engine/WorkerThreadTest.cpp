// Work on the engine's worker thread and the tasks that wait for it: the result arrives on the main
// thread; on a simulated clock the task goes on in the same frame whatever the worker's speed, on the
// real clock frames go on meanwhile; failures reach the task; a stopped task leaves nothing behind.

#include "EngineTestKit.h"

#include "engine/scene/Component.h"
#include "engine/tasks/BackgroundJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;
using enginetest::TestEngine;

namespace {

// Slow work: sleeps, then gives the thread it ran on and a value.
struct Slow {
    int value;
    int milliseconds;
    std::pair<std::thread::id, int> operator()() const {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return {std::this_thread::get_id(), value};
    }
};

class Waiter : public ComponentOf<Waiter> {
public:
    std::vector<std::string> journal;
    std::thread::id workedOn;

    void Note(const std::string& step) {
        journal.push_back(step + "@" + std::to_string(GetEngine().GetTime().FrameCount()));
    }
    Task AwaitsSlowWork(int milliseconds) {
        Note("start");
        auto [thread, value] = co_await GetEngine().Worker().Run(Slow{42, milliseconds});
        workedOn = thread;
        Note("got " + std::to_string(value));
    }
    Task AwaitsFailingWork() {
        try {
            co_await GetEngine().Worker().Run([]() -> int { throw std::runtime_error("cannot decode"); });
        } catch (const std::exception& e) {
            Note(e.what());
        }
    }
};

// A waiter on an engine whose frames follow `timing`, after the engine's first frame.
Waiter& AddWaiter(TestEngine& engine, FrameTiming timing) {
    engine.display.timing = timing;
    engine.Frames(1);
    return engine->CreateObject("waiter").AddComponent<Waiter>();
}

// Runs frames, a millisecond apart, until `done` holds or a thousand have run.
template <class Done> void FramesUntil(TestEngine& engine, const Done& done) {
    for (int frame = 0; frame < 1000 && !done(); ++frame) {
        engine.Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

TEST(WorkerThread, OnASimulatedClockATaskGoesOnInTheFrameItAwaitsTheWork) {
    TestEngine engine;
    Waiter& waiter = AddWaiter(engine, FrameTiming::Simulated);
    waiter.StartTask(waiter.AwaitsSlowWork(30));
    EXPECT_EQ(waiter.journal, (std::vector<std::string>{"start@1", "got 42@1"}));
    EXPECT_NE(waiter.workedOn, std::this_thread::get_id()) << "the work ran on the worker thread";
}

TEST(WorkerThread, OnTheRealClockFramesGoOnAndTheTaskResumesAfterTheDelivery) {
    TestEngine engine;
    Waiter& waiter = AddWaiter(engine, FrameTiming::RealTime);
    waiter.StartTask(waiter.AwaitsSlowWork(150));
    engine.Frames(1);
    EXPECT_EQ(waiter.journal.size(), 1u) << "a frame passes while the worker works";
    FramesUntil(engine, [&] { return waiter.journal.size() >= 2; });
    ASSERT_EQ(waiter.journal.size(), 2u);
    EXPECT_EQ(waiter.journal[1].rfind("got 42@", 0), 0u);
    EXPECT_NE(waiter.journal[1], "got 42@1");
}

TEST(WorkerThread, WhatTheWorkThrowsIsThrownInTheTask) {
    for (FrameTiming timing : {FrameTiming::Simulated, FrameTiming::RealTime}) {
        TestEngine engine;
        Waiter& waiter = AddWaiter(engine, timing);
        waiter.StartTask(waiter.AwaitsFailingWork());
        FramesUntil(engine, [&] { return !waiter.journal.empty(); });
        ASSERT_EQ(waiter.journal.size(), 1u);
        EXPECT_EQ(waiter.journal[0].rfind("cannot decode@", 0), 0u);
    }
}

TEST(WorkerThread, ATaskStoppedWhileItsWorkRunsLeavesTheResultUnseen) {
    TestEngine engine;
    Waiter& waiter = AddWaiter(engine, FrameTiming::RealTime);
    waiter.StartTask(waiter.AwaitsSlowWork(20));
    engine->Destroy(waiter.Object());
    engine.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    engine.Frames(2);
    EXPECT_EQ(engine->Tasks().RunningCount(), 0u);
}

TEST(WorkerThread, AJobIsTakenOnceAfterItsDelivery) {
    TestEngine engine;
    BackgroundJob<int> job = engine->Worker().Run([] { return 7; });
    EXPECT_FALSE(job.Ready());
    EXPECT_THROW(job.Take(), std::logic_error);
    FramesUntil(engine, [&] { return job.Ready(); });
    ASSERT_TRUE(job.Ready());
    EXPECT_EQ(job.Take(), 7);
    EXPECT_THROW(job.Take(), std::logic_error);
}

TEST(WorkerThread, AFailingRawJobIsLoggedOnTheMainThread) {
    TestEngine engine;
    engine->Worker().Submit([] { throw std::runtime_error("socket closed"); });
    FramesUntil(engine, [&] { return !engine.log.empty(); });
    EXPECT_EQ(engine.log, (std::vector<std::string>{"Work on a worker thread failed: socket closed"}));
}
