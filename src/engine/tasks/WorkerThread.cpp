/*
 * Jobs pass from Submit through a mutex-guarded queue to Serve, which runs them one at a time with
 * the lock released, and failures go back through the delivery queue.
 */
#include "engine/tasks/WorkerThread.h"

#include <stdexcept>
#include <string>

namespace engine {

WorkerThread::~WorkerThread() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so that Serve cannot test its wait condition and then miss the
        // wake-up.
        stopping = true;
        jobs.clear();
    }
    wake.notify_all();
    if (thread.joinable())
        thread.join();
}

void WorkerThread::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    if (!thread.joinable())
        thread = std::thread([this] { Serve(); });
    wake.notify_one();
}

void WorkerThread::Serve() {
    for (;;) {
        // Declared inside the loop so that a finished job's captures are freed before the next
        // wait.
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        try {
            job();
        } catch (const std::exception& e) {
            // The log belongs to the main thread: the failure goes there as a delivery that fails.
            deliveries.Post([message = std::string(e.what())] { throw std::runtime_error(message); });
        }
    }
}

} // namespace engine
