#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of listeners that an action notifies, in the order they were added. Copies start without
// listeners: a clone of a template never calls the template's closures.
template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void AddListener(Listener listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    size_t ListenerCount() const { return listeners.size(); }
    // Calls every listener; a listener added meanwhile waits for the next call.
    void Invoke(Args... args) const {
        auto current = listeners;
        for (auto& listener : current)
            listener(args...);
    }
    void CopyListenersFrom(const Event& other) { listeners = other.listeners; }

private:
    std::vector<Listener> listeners;
};

} // namespace engine
