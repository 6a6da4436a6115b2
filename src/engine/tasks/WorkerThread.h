#pragma once

#include "engine/tasks/BackgroundJob.h"
#include "engine/tasks/DeliveryQueue.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine {

// A thread that runs jobs one after another, in the order they were given, and hands their results to
// the main thread through a DeliveryQueue. The engine owns one for short work (decoding and encoding
// pictures); a feature whose work may block for long (a download) makes a worker of its own on the
// engine's deliveries, so that it never holds up another's. A job must touch nothing that the main
// thread uses: it takes its inputs by value and gives its result back. The thread starts with the first
// job; destroying the worker waits for the job that is running and drops those not started.
class WorkerThread {
public:
    explicit WorkerThread(DeliveryQueue& deliveries) : deliveries(deliveries) {}
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Runs `work()` on this thread; its result, or what it throws, arrives on the main thread with the
    // engine's next delivery run after it finishes (see BackgroundJob). Main thread.
    template <class Work> auto Run(Work work) -> BackgroundJob<std::invoke_result_t<Work&>> {
        using Result = std::invoke_result_t<Work&>;
        auto state = std::make_shared<typename BackgroundJob<Result>::State>(deliveries, deliveries.NewKey());
        Submit([state, work = std::move(work)]() mutable { BackgroundJob<Result>::State::Finish(state, work); });
        return BackgroundJob<Result>(std::move(state));
    }
    // Queues `job` as it is: it hands over its own results (DeliveryQueue::Post). What it throws is
    // logged on the main thread. Main thread.
    void Submit(std::function<void()> job);

    DeliveryQueue& Deliveries() { return deliveries; }

private:
    void Serve();

    DeliveryQueue& deliveries;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs; // guarded by `mutex`
    bool stopping = false;                  // guarded by `mutex`
    std::thread thread;                     // main thread only
};

} // namespace engine
