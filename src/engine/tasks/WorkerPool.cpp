/*
 * Spreads numbered pieces of work over the pool's threads and the calling thread. ForEach
 * publishes one job under the mutex, wakes the threads, takes pieces itself and returns once none
 * is running. The first exception a piece throws is raised again in the caller.
 */
#include "engine/tasks/WorkerPool.h"

#include <algorithm>
#include <sched.h>
#include <utility>

namespace engine {

namespace {

// Set on the pool's threads and while a caller runs pieces, so that a ForEach inside a piece runs inline.
thread_local bool insidePiece = false;

} // namespace

size_t WorkerPool::AvailableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return size_t(CPU_COUNT(&set));
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    return std::max<size_t>(1, std::thread::hardware_concurrency());
}

WorkerPool::WorkerPool(size_t concurrency) {
    size_t total = concurrency == 0 ? AvailableProcessors() : concurrency;
    // Counts from 1 because the caller works too: a concurrency of 4 starts 3 threads, and 1
    // starts none.
    for (size_t i = 1; i < total; ++i)
        threads.emplace_back([this] { Serve(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

// Entered and left with the lock held; it is released only while a piece runs. Indices are claimed
// under the lock, so no two threads get the same one.
void WorkerPool::RunPieces(std::unique_lock<std::mutex>& lock) {
    while (body && next < count) {
        size_t piece = next++;
        ++running;
        const std::function<void(size_t)>& run = *body;
        lock.unlock();
        std::exception_ptr thrown;
        try {
            run(piece);
        } catch (...) {
            thrown = std::current_exception();
        }
        lock.lock();
        --running;
        if (thrown && !failure) {
            failure = thrown;
            next = count; // the pieces not started are dropped
        }
    }
    if (running == 0)
        finished.notify_all();
}

void WorkerPool::Serve() {
    insidePiece = true;
    std::unique_lock lock(mutex);
    uint64_t served = 0;
    for (;;) {
        // A thread that wakes after the last piece was claimed finds nothing left and goes on
        // waiting.
        wake.wait(lock, [&] { return stopping || (generation != served && body && next < count); });
        if (stopping)
            return;
        served = generation;
        RunPieces(lock);
    }
}

void WorkerPool::ForEach(size_t pieces, const std::function<void(size_t)>& run) {
    // A nested call would overwrite the fields of the job in progress, so it runs inline.
    if (insidePiece || threads.empty() || pieces <= 1) {
        for (size_t i = 0; i < pieces; ++i)
            run(i);
        return;
    }
    std::unique_lock lock(mutex);
    body = &run;
    next = 0;
    count = pieces;
    failure = nullptr;
    ++generation;
    wake.notify_all();
    insidePiece = true;
    RunPieces(lock);
    insidePiece = false;
    // Claimed pieces may still be running on other threads, and they use `run`, which belongs to
    // the caller.
    finished.wait(lock, [&] { return next >= count && running == 0; });
    body = nullptr;
    std::exception_ptr thrown = std::exchange(failure, nullptr);
    lock.unlock();
    if (thrown)
        std::rethrow_exception(thrown);
}

} // namespace engine
