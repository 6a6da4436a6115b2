// An event's listeners are called in place: listeners that remove or add listeners (themselves
// included) or invoke the event again while it runs neither crash nor skip anyone.

#include "engine/gui/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using engine::Event;

namespace {

// Three listeners "a", "b" and "c" that write their name and the argument; `during` runs inside "b".
struct Listeners {
    Event<int> event;
    std::vector<std::string> calls;
    // Runs inside "b" at the next call that reaches it, and is then used up.
    std::function<void()> during;
    Event<int>::ListenerId a = 0, b = 0, c = 0;

    // The listeners capture this, so the object has to stay where it was built.
    Listeners() {
        a = event.AddListener([this](int x) { calls.push_back("a" + std::to_string(x)); });
        b = event.AddListener([this](int x) {
            calls.push_back("b" + std::to_string(x));
            // The action is moved out before it runs, so it happens once: a nested Invoke or a
            // later call that reaches "b" finds `during` empty. Left in place, "adds one" would
            // add a further listener in the second call.
            if (auto run = std::exchange(during, nullptr))
                run();
        });
        c = event.AddListener([this](int x) { calls.push_back("c" + std::to_string(x)); });
    }
    // The calls of one Invoke with `x`.
    std::vector<std::string> Invoke(int x) {
        // A nested event.Invoke goes straight to the event and past this clear, so its calls land
        // in the same record as the outer ones.
        calls.clear();
        event.Invoke(x);
        return calls;
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(Event, AListenerChangingTheListWhileItRunsNeitherCrashesNorSkipsAnyone) {
    struct Case {
        const char* name;
        std::function<void(Listeners&)> during; // what "b" does in the first call
        Calls first, second;
    };
    const Case cases[] = {
        {"nothing", [](Listeners&) {}, {"a1", "b1", "c1"}, {"a2", "b2", "c2"}},
        {"removes itself", [](Listeners& l) { l.event.RemoveListener(l.b); }, {"a1", "b1", "c1"}, {"a2", "c2"}},
        {"removes the next one", [](Listeners& l) { l.event.RemoveListener(l.c); }, {"a1", "b1", "c1"}, {"a2", "b2"}},
        {"removes every listener", [](Listeners& l) { l.event.RemoveAllListeners(); }, {"a1", "b1", "c1"}, {}},
        {"adds one",
         [](Listeners& l) { l.event.AddListener([&l](int x) { l.calls.push_back("d" + std::to_string(x)); }); },
         {"a1", "b1", "c1"},
         {"a2", "b2", "c2", "d2"}},
        {"removes itself and invokes again",
         [](Listeners& l) {
             // "b" is gone before the nested call, which therefore writes a9 and c9; then the
             // outer call goes on to "c" and writes c1.
             l.event.RemoveListener(l.b);
             l.event.Invoke(9);
         },
         {"a1", "b1", "a9", "c9", "c1"},
         {"a2", "c2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Listeners listeners;
        listeners.during = [&] { c.during(listeners); };
        EXPECT_EQ(listeners.Invoke(1), c.first);
        EXPECT_EQ(listeners.Invoke(2), c.second);
    }
}

TEST(Event, RemovingByIdCountsAndAFailingListenerLeavesTheEventUsable) {
    Listeners listeners;
    EXPECT_EQ(listeners.event.ListenerCount(), 3u);
    listeners.event.RemoveListener(listeners.a);
    // Removing the same id again changes nothing: three listeners less "a" leaves two.
    listeners.event.RemoveListener(listeners.a);
    EXPECT_EQ(listeners.event.ListenerCount(), 2u);
    listeners.during = [&] {
        // The removal made before the throw still counts: without "a" and "c" one listener is
        // left. Since `during` is used up, the next Invoke writes b2 and throws nothing.
        listeners.event.RemoveListener(listeners.c);
        throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(listeners.Invoke(1), std::runtime_error);
    EXPECT_EQ(listeners.event.ListenerCount(), 1u);
    EXPECT_EQ(listeners.Invoke(2), (Calls{"b2"}));
}

TEST(Event, CopiesStartEmptyAndCopyListenersFromTakesTheOthers) {
    Listeners listeners;
    Event<int> copy(listeners.event);
    EXPECT_EQ(copy.ListenerCount(), 0u);
    copy.CopyListenersFrom(listeners.event);
    listeners.calls.clear();
    // The copied listeners still capture `listeners`, so invoking the copy writes into
    // listeners.calls.
    copy.Invoke(5);
    EXPECT_EQ(listeners.calls, (Calls{"a5", "b5", "c5"}));
}
