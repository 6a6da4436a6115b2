/*
 * Finds out whether the network answers by sending a ping and looking at it later. InitCheck fills
 * `ping` or reports no connection at once, and PingCheck takes the result and empties it again, so
 * a null `ping` means nothing is pending. The first frame starts Checker, which repeats the two
 * steps.
 */
#include "ads/InternetChecker.h"

#include "engine/Engine.h"

namespace ads {

namespace {

constexpr double pingLooked = 15;
constexpr double cycleRest = 20;

} // namespace

InternetChecker::InternetChecker(const InternetChecker& other)
    : ComponentOf(other), pingAddress(other.pingAddress), check(other.check), checkInUpdate(other.checkInUpdate) {}

void InternetChecker::OnFrame() {
    if (!checkInUpdate)
        return;
    PingCheck();
    // Cleared so that later frames do not start a second Checker.
    checkInUpdate = false;
    StartTask(Checker());
}

engine::Task InternetChecker::Checker() {
    // Read once per cycle, so clearing `check` lets the running cycle finish its 35 seconds first.
    while (check) {
        InitCheck();
        co_await engine::WaitSeconds{pingLooked};
        PingCheck();
        co_await engine::WaitSeconds{cycleRest};
    }
}

void InternetChecker::InitCheck() {
    engine::Engine& engine = GetEngine();
    engine::NetworkReachability reachability = engine.GetNetwork().Reachability();
    bool counts =
        reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork ||
        (allowCarrierDataNetwork && reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    if (!counts || pingAddress.empty()) {
        ping.reset();
        InternetIsNotAvailable();
        return;
    }
    ping = engine.GetNetwork().SendPing(pingAddress);
    pingStartTime = static_cast<float>(engine.GetTime().Now());
}

void InternetChecker::PingCheck() {
    if (!ping)
        return;
    // A finished ping is taken before the time is looked at, so a result found after 15 s still
    // counts although waitingTime is 2 s. A negative round trip means failure.
    if (ping->IsDone()) {
        if (ping->RoundTripMilliseconds() < 0)
            InternetIsNotAvailable();
        else
            InternetAvailable();
    } else if (static_cast<float>(GetEngine().GetTime().Now()) - pingStartTime < waitingTime) {
        return;
    } else {
        InternetIsNotAvailable();
    }
    ping.reset();
}

void InternetChecker::InternetAvailable() {
    Log("InternetAvailable");
    IsConnected = true;
}

void InternetChecker::InternetIsNotAvailable() {
    Log("InternetIsNotAvailable");
    IsConnected = false;
}

} // namespace ads
