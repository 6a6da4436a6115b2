#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Threads for work that splits into many independent pieces (the renderer's part pictures, its bands of
// rows, its avatars), one per processor that this process may run on. ForEach hands out the pieces to
// the pool's threads and to the caller, and returns when all are done. Unlike the engine's worker
// thread it has nothing to do with frames: its caller waits. Whoever makes a pool owns it; it stops its
// threads when destroyed.
class WorkerPool {
public:
    // `threads` 0: one thread per processor available to the process (so that taskset and CPU limits are
    // honoured), the caller counted as one of them.
    explicit WorkerPool(size_t threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // How many pieces run at once: the pool's threads and the caller.
    size_t Concurrency() const { return threads.size() + 1; }
    // Runs body(0) ... body(count - 1), each once, in any order and on any of the threads, and returns when
    // all have returned. A body that throws stops the pieces not started yet; the first exception is
    // rethrown here. Called from inside a body, it runs its pieces one after another on that thread, so
    // that an outer ForEach already keeps every processor busy. One ForEach at a time per pool.
    void ForEach(size_t count, const std::function<void(size_t)>& body);

    // The processors this process may run on.
    static size_t AvailableProcessors();

private:
    void Serve();
    // Runs pieces of the current ForEach until none is left to start.
    void RunPieces(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    const std::function<void(size_t)>* body = nullptr; // guarded by `mutex`
    size_t next = 0, count = 0, running = 0;           // guarded by `mutex`
    uint64_t generation = 0;                           // guarded by `mutex`
    std::exception_ptr failure;                        // guarded by `mutex`
    bool stopping = false;                             // guarded by `mutex`
    std::vector<std::thread> threads;
};

} // namespace engine
