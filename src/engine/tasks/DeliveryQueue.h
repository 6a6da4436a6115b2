#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Hands what other threads produce over to the main thread, the only thread that touches the scene: a
// worker posts a delivery (a callable that brings its result in) and the engine runs the posted
// deliveries on the main thread once a frame, in the order they were posted, after input and events
// (Engine::RunFrame). Everything a worker gives the main thread passes through here; this queue is the
// one piece of state the threads share. A delivery that throws is logged, and the others still run.
class DeliveryQueue {
public:
    using Delivery = std::function<void()>;
    // Names one delivery, so that the main thread can wait for it; 0 names none.
    using Key = uint64_t;

    explicit DeliveryQueue(std::function<void(const std::string&)> log);
    DeliveryQueue(const DeliveryQueue&) = delete;
    DeliveryQueue& operator=(const DeliveryQueue&) = delete;

    // A key not given before. Any thread.
    Key NewKey();
    // Queues a delivery for the main thread. Any thread.
    void Post(Delivery delivery, Key key = 0);
    // Main thread: runs the deliveries posted before this call, in order; those posted meanwhile (also
    // by a delivery) wait for the next call. Returns how many ran. Allocates nothing when none is queued.
    size_t RunPosted();
    // Main thread: waits until the delivery with `key` is posted, then runs it alone, ahead of the
    // others, which keep their order. It must not have run yet. A run on a simulated clock waits so, in
    // the frame that needs a result, instead of letting frames pass while a worker finishes.
    void WaitFor(Key key);
    // Drops every queued delivery without running it (the engine shuts down).
    void Clear();

private:
    struct Entry {
        Key key = 0;
        Delivery delivery;
    };
    void Run(Delivery& delivery);

    std::function<void(const std::string&)> log;
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<Entry> queued;  // guarded by `mutex`
    Key lastKey = 0;            // guarded by `mutex`
    std::vector<Entry> running; // main thread only: what RunPosted took out, kept for its storage
};

} // namespace engine
