// The renderer's pool of threads: every piece runs once across the threads, a failure reaches the caller
// and stops what had not started, and a ForEach inside a piece runs on that piece's thread.

#include "engine/tasks/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using engine::WorkerPool;

namespace {

TEST(WorkerPool, RunsEveryPieceOnceAcrossItsThreadsAndTheCaller) {
    for (size_t threads : {1u, 4u}) {
        SCOPED_TRACE(threads);
        WorkerPool pool(threads);
        EXPECT_EQ(pool.Concurrency(), threads);
        for (int round = 0; round < 3; ++round) {
            std::vector<std::atomic<int>> runs(500);
            std::mutex mutex;
            std::set<std::thread::id> ranOn;
            pool.ForEach(runs.size(), [&](size_t i) {
                runs[i]++;
                std::lock_guard lock(mutex);
                ranOn.insert(std::this_thread::get_id());
            });
            for (const auto& count : runs)
                EXPECT_EQ(count, 1);
            EXPECT_LE(ranOn.size(), threads);
        }
    }
    EXPECT_GE(WorkerPool::AvailableProcessors(), 1u);
}

TEST(WorkerPool, AFailureReachesTheCallerAndStopsThePiecesNotStarted) {
    WorkerPool pool(3);
    std::atomic<int> started = 0;
    EXPECT_THROW(pool.ForEach(10000,
                              [&](size_t i) {
                                  ++started;
                                  if (i == 5)
                                      throw std::runtime_error("piece 5");
                              }),
                 std::runtime_error);
    EXPECT_LT(started, 10000);
    // The pool goes on working afterwards.
    std::atomic<int> done = 0;
    pool.ForEach(20, [&](size_t) { ++done; });
    EXPECT_EQ(done, 20);
}

TEST(WorkerPool, AForEachInsideAPieceRunsOnThatPiecesThread) {
    WorkerPool pool(4);
    std::atomic<int> inner = 0, sameThread = 0;
    pool.ForEach(8, [&](size_t) {
        std::thread::id outer = std::this_thread::get_id();
        pool.ForEach(5, [&](size_t) {
            ++inner;
            sameThread += std::this_thread::get_id() == outer;
        });
    });
    EXPECT_EQ(inner, 40);
    EXPECT_EQ(sameThread, 40);
}

} // namespace
