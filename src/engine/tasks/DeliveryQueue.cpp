/*
 * Passes callables from worker threads to the main thread through a vector guarded by a mutex.
 * Post appends and wakes a waiter; RunPosted takes the whole batch, while WaitFor blocks for a
 * single key. Both run deliveries with the mutex released, so a delivery may itself call Post.
 */
#include "engine/tasks/DeliveryQueue.h"

#include <algorithm>
#include <exception>

namespace engine {

DeliveryQueue::DeliveryQueue(std::function<void(const std::string&)> log) : log(std::move(log)) {}

DeliveryQueue::Key DeliveryQueue::NewKey() {
    std::lock_guard lock(mutex);
    // Incremented before use, so the first key is 1 and 0 stays free to mean no key.
    return ++lastKey;
}

void DeliveryQueue::Post(Delivery delivery, Key key) {
    {
        std::lock_guard lock(mutex);
        queued.push_back({key, std::move(delivery)});
    }
    posted.notify_all();
}

size_t DeliveryQueue::RunPosted() {
    {
        std::lock_guard lock(mutex);
        if (queued.empty())
            return 0;
        // The swap gives `queued` the storage of the batch cleared last time, so the two vectors
        // take turns.
        running.swap(queued);
    }
    for (Entry& entry : running)
        Run(entry.delivery);
    size_t count = running.size();
    running.clear();
    return count;
}

void DeliveryQueue::WaitFor(Key key) {
    Delivery delivery;
    {
        std::unique_lock lock(mutex);
        auto mine = [&] {
            return std::find_if(queued.begin(), queued.end(), [&](const Entry& e) { return e.key == key; });
        };
        // Other deliveries wake this too, so the key is looked up again each time.
        posted.wait(lock, [&] { return mine() != queued.end(); });
        auto entry = mine();
        delivery = std::move(entry->delivery);
        queued.erase(entry);
    }
    Run(delivery);
}

void DeliveryQueue::Clear() {
    // Declared outside the locked block, so the callables are destroyed after the mutex is
    // released.
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(queued);
    }
}

void DeliveryQueue::Run(Delivery& delivery) {
    try {
        delivery();
    } catch (const std::exception& e) {
        log(std::string("Work on a worker thread failed: ") + e.what());
    }
}

} // namespace engine
