#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of listeners that an action notifies, in the order they were added. Copies start without
// listeners: a clone of a template never calls the template's closures.
//
// Invoke calls the listeners where they are stored, without copying them, and calls the list as it was
// when it began: a listener added meanwhile waits for the next call, and one removed meanwhile (itself
// included) is still called by the calls already running, then no more. So a listener may add and
// remove listeners, or invoke the event again, while it runs.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;
    // Names one added listener, for RemoveListener.
    using ListenerId = uint64_t;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    ListenerId AddListener(Listener listener) {
        slots.push_back(std::make_unique<Slot>(Slot{std::move(listener), ++lastId}));
        return lastId;
    }
    // Removes the listener so named; an id that is not (or no longer) here changes nothing.
    void RemoveListener(ListenerId id) {
        for (auto& slot : slots)
            if (slot->id == id && !slot->removed)
                Remove(*slot);
        Purge();
    }
    void RemoveAllListeners() {
        for (auto& slot : slots)
            if (!slot->removed)
                Remove(*slot);
        Purge();
    }
    size_t ListenerCount() const {
        size_t count = 0;
        for (const auto& slot : slots)
            count += slot->removed ? 0 : 1;
        return count;
    }

    void Invoke(Args... args) const {
        Running running(*this);
        // By index, up to the length the call began with: later listeners wait for the next call, and
        // the slots keep their place while a listener runs, whatever it adds.
        for (size_t i = 0, count = slots.size(); i < count; ++i) {
            Slot& slot = *slots[i];
            if (!slot.removed || slot.removedAt >= running.stamp)
                slot.call(args...);
        }
    }

    // Replaces the listeners by those of `other` (a clone taking its template's).
    void CopyListenersFrom(const Event& other) {
        RemoveAllListeners();
        for (const auto& slot : other.slots)
            if (!slot->removed)
                AddListener(slot->call);
    }

private:
    struct Slot {
        Listener call;
        ListenerId id = 0;
        bool removed = false;
        uint64_t removedAt = 0; // the stamp of the latest call begun when it was removed
    };
    // One running Invoke: its stamp, and on leaving (also by an exception) the removed listeners go
    // once no call runs any more.
    struct Running {
        const Event& event;
        uint64_t stamp;
        explicit Running(const Event& e) : event(e), stamp(++e.calls) { ++e.depth; }
        ~Running() {
            if (--event.depth == 0)
                event.Purge();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    };

    void Remove(Slot& slot) {
        slot.removed = true;
        slot.removedAt = calls;
    }
    void Purge() const {
        if (depth == 0)
            std::erase_if(slots, [](const std::unique_ptr<Slot>& slot) { return slot->removed; });
    }

    // Each slot on the heap, so that a listener's closure stays where it is while it runs.
    mutable std::vector<std::unique_ptr<Slot>> slots;
    ListenerId lastId = 0;
    mutable uint64_t calls = 0; // Invoke calls begun so far
    mutable int depth = 0;      // Invoke calls running now
};

} // namespace engine
