// The queue through which worker threads hand results to the main thread: order, what one run takes,
// waiting for one delivery, failures and shutdown.

#include "engine/tasks/DeliveryQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using engine::DeliveryQueue;

namespace {

// A queue whose failures and deliveries can be compared as lists. The log is declared before the
// queue because the queue's callback writes to it, so it is built first and destroyed last.
struct Queue {
    std::vector<std::string> log;
    DeliveryQueue queue{[this](const std::string& line) { log.push_back(line); }};
    std::vector<std::string> ran;

    void Post(const std::string& name, DeliveryQueue::Key key = 0) {
        // The name is copied into the delivery, which may run long after this call has returned,
        // and on another thread than the one that posted it.
        queue.Post([this, name] { ran.push_back(name); }, key);
    }
};

} // namespace

TEST(DeliveryQueue, RunsWhatWasPostedInOrderAndLeavesWhatARunPostsForTheNext) {
    Queue q;
    EXPECT_EQ(q.queue.RunPosted(), 0u);
    q.Post("a");
    // This delivery posts while RunPosted is running it, so the queue must accept a post in the
    // middle of a run. The new one stays out of the count of 3, which also means that a delivery
    // posting its own successor cannot keep one run going forever.
    q.queue.Post([&] {
        q.ran.push_back("b");
        q.Post("posted by b");
    });
    q.Post("c");
    EXPECT_EQ(q.queue.RunPosted(), 3u);
    EXPECT_EQ(q.ran, (std::vector<std::string>{"a", "b", "c"}));
    q.ran.clear();
    EXPECT_EQ(q.queue.RunPosted(), 1u);
    EXPECT_EQ(q.ran, (std::vector<std::string>{"posted by b"}));
}

TEST(DeliveryQueue, KeepsEachThreadsOrderWhenSeveralPostAtOnce) {
    Queue q;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    // The posting threads never touch these lists. Only the deliveries do, and they run on this
    // thread inside RunPosted, so no lock is needed.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                q.queue.Post([&seen, t, i] { seen[size_t(t)].push_back(i); });
        });
    size_t ran = 0;
    // The runs start before the threads are joined, so that taking and posting overlap. The loop
    // ends at 4 * 500 = 2000 deliveries.
    while (ran < size_t(kThreads * kEach))
        ran += q.queue.RunPosted();
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[size_t(t)].size(), size_t(kEach));
        // Order is promised only within one thread; how the threads interleave is left open.
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(seen[size_t(t)][size_t(i)], i);
    }
}

TEST(DeliveryQueue, WaitForRunsTheAwaitedDeliveryAloneOnceItIsPosted) {
    Queue q;
    DeliveryQueue::Key key = q.queue.NewKey();
    EXPECT_NE(key, q.queue.NewKey());
    q.Post("before");
    std::thread worker([&] {
        // The pause makes it likely that WaitFor is already waiting when its delivery arrives.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        q.Post("awaited", key);
        q.Post("after");
    });
    q.queue.WaitFor(key);
    // The worker posts "after" once the awaited delivery is in, possibly after WaitFor has
    // returned. The join makes sure it is queued before the run below.
    worker.join();
    // "before" was queued first and still has not run: waiting picks out its own delivery and
    // leaves the others in their order.
    EXPECT_EQ(q.ran, (std::vector<std::string>{"awaited"}));
    q.queue.RunPosted();
    EXPECT_EQ(q.ran, (std::vector<std::string>{"awaited", "before", "after"}));
}

TEST(DeliveryQueue, AFailingDeliveryIsLoggedAndClearDropsTheRest) {
    Queue q;
    // The exception must not leave RunPosted, or "next" would stay in the queue.
    q.queue.Post([] { throw std::runtime_error("no picture"); });
    q.Post("next");
    q.queue.RunPosted();
    EXPECT_EQ(q.log, (std::vector<std::string>{"Work on a worker thread failed: no picture"}));
    EXPECT_EQ(q.ran, (std::vector<std::string>{"next"}));
    q.Post("dropped");
    q.queue.Clear();
    EXPECT_EQ(q.queue.RunPosted(), 0u);
    EXPECT_EQ(q.ran, (std::vector<std::string>{"next"}));
}
