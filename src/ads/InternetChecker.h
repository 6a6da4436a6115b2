#pragma once

#include "engine/backend/Network.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>

namespace ads {

// The connectivity probe: on a cycle of 35 seconds it asks the platform whether a local-area network is
// there and, if so, pings `pingAddress`, and keeps the result in the class-wide IsConnected. The ping runs
// on its own (Engine::GetNetwork) and is looked at 15 seconds after it was sent, so a frame never waits
// for it. The scene puts it on an object of its own and sets `pingAddress`.
class InternetChecker : public engine::ComponentOf<InternetChecker> {
public:
    // A connection through the mobile carrier's data network does not count.
    static constexpr bool allowCarrierDataNetwork = false;
    // How long a ping may take before the network counts as unavailable, in seconds.
    static constexpr float waitingTime = 2;

    // The last result, for the whole app.
    static inline bool IsConnected = false;

    // The ping target, an IP address. Empty (as shipped, so that the app sends nothing anywhere until
    // told where to) counts as no connection, without a ping.
    std::string pingAddress;
    std::unique_ptr<engine::Ping> ping;
    float pingStartTime = 0;
    bool check = true;
    bool checkInUpdate = true;

    InternetChecker() = default;
    // A copy takes what the scene sets, not the ping in flight.
    InternetChecker(const InternetChecker& other);

    // Sends a ping, replacing any in flight, when a local-area network is there; else the network is
    // unavailable at once.
    void InitCheck();
    // Takes the ping's result once it has one, or once it has taken longer than waitingTime.
    void PingCheck();
    void InternetAvailable();
    void InternetIsNotAvailable();
    // The periodic check: ping, look 15 seconds later, rest 20 seconds, while `check` is set.
    engine::Task Checker();

protected:
    void OnCreate() override { InitCheck(); }
    void OnFrame() override;
};

} // namespace ads
