#pragma once

#include <memory>
#include <string>

namespace engine {

// How the device reaches a network, as the platform reports it.
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// One ping in flight: an echo sent to an address, whose answer is looked for when asked, never waited
// for. Dropping the ping stops listening for its answer.
class Ping {
public:
    virtual ~Ping() = default;

    // Whether the answer has come or the ping has failed. Looks without blocking, so a component may ask
    // from a frame.
    virtual bool IsDone() = 0;
    // The round-trip time in milliseconds once IsDone has seen the answer; negative when the ping failed
    // or no answer has been seen yet.
    virtual double RoundTripMilliseconds() const = 0;
};

// What the engine needs of the platform's network: how the device is connected, and the ping. The engine
// holds one (Engine::GetNetwork); the connectivity check asks it on its own cycle.
class Network {
public:
    virtual ~Network() = default;

    // Asks the platform now; may take a system call, so not once a frame.
    virtual NetworkReachability Reachability() = 0;
    // Sends one echo request to `address`, an IPv4 or IPv6 address in numeric form, and returns at once.
    // A host name, or an address that cannot be sent to, gives a ping that is done and failed.
    virtual std::unique_ptr<Ping> SendPing(const std::string& address) = 0;
};

} // namespace engine
