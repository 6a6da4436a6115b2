/*
 * Tells the engine whether the machine has a network and sends its pings. SendPing chooses the
 * probe, ICMP before TCP, and returns a ping object in each case, so a caller learns of a failure
 * by polling the ping and not from a null pointer.
 */
#include "platform/net/DesktopNetwork.h"

#include "platform/net/IcmpPing.h"
#include "platform/net/NumericAddress.h"
#include "platform/net/TcpPing.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform::net {

namespace {

// A ping to an address that cannot be pinged: done and failed from the start.
class FailedPing final : public engine::Ping {
public:
    bool IsDone() override { return true; }
    // A negative time is how the pings here say that no answer came.
    double RoundTripMilliseconds() const override { return -1; }
};

bool IsLocalAreaAddress(const ifaddrs& entry) {
    constexpr unsigned wanted = IFF_UP | IFF_RUNNING;
    // An interface without an address has a null ifa_addr, which must be ruled out before the
    // family is read. Comparing with the whole mask demands both flags, so up but not running is
    // not enough.
    if (!entry.ifa_addr || (entry.ifa_flags & wanted) != wanted || (entry.ifa_flags & IFF_LOOPBACK))
        return false;
    // On Linux the list also has link-layer entries (AF_PACKET), which say nothing about an IP
    // address.
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

} // namespace

engine::NetworkReachability DesktopNetwork::Reachability() { return simulated ? *simulated : InterfaceReachability(); }

engine::NetworkReachability DesktopNetwork::InterfaceReachability() {
    ifaddrs* entries = nullptr;
    if (::getifaddrs(&entries) != 0)
        return engine::NetworkReachability::NotReachable;
    auto reachability = engine::NetworkReachability::NotReachable;
    for (const ifaddrs* entry = entries; entry; entry = entry->ifa_next) {
        if (IsLocalAreaAddress(*entry)) {
            reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
            break;
        }
    }
    ::freeifaddrs(entries);
    return reachability;
}

std::unique_ptr<engine::Ping> DesktopNetwork::SendPing(const std::string& address) {
    std::optional<NumericAddress> target = NumericAddress::Parse(address);
    if (!target)
        return std::make_unique<FailedPing>();
    // Null means only that ICMP sockets are not available here. An echo that failed for another
    // reason is returned as it is, with no TCP attempt after it.
    if (std::unique_ptr<IcmpPing> echo = IcmpPing::Send(*target))
        return echo;
    return TcpPing::Connect(*target, fallbackPort);
}

} // namespace platform::net
