#pragma once

#include "engine/backend/Network.h"

#include <cstdint>
#include <optional>

namespace platform::net {

// The desktop's network for the engine. A network interface other than loopback that is up, running and
// has an address counts as a local-area network; a desktop has no carrier data network of its own, so
// that state, like the others, can only be simulated (--network). Pings are ICMP echoes where the kernel
// allows them (IcmpPing), else TCP connections to `fallbackPort` (TcpPing). launch::PlatformBackends
// creates it for every platform the desktop build behaves as.
class DesktopNetwork final : public engine::Network {
public:
    // `simulated`, when set, is reported instead of what the interfaces show.
    DesktopNetwork(std::optional<engine::NetworkReachability> simulated, uint16_t fallbackPort)
        : simulated(simulated), fallbackPort(fallbackPort) {}

    engine::NetworkReachability Reachability() override;
    std::unique_ptr<engine::Ping> SendPing(const std::string& address) override;

    // What the interfaces show.
    static engine::NetworkReachability InterfaceReachability();

private:
    std::optional<engine::NetworkReachability> simulated;
    uint16_t fallbackPort;
};

} // namespace platform::net
