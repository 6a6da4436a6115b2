// The desktop's network: its ping (an ICMP echo where the kernel allows it, else a TCP connection), its
// reachability from the network interfaces, and the state that --network simulates. Every packet goes to
// loopback; the cases that need the kernel set up otherwise run in a child process inside a network
// namespace of its own, and are skipped where the system gives none.

#include "platform/net/DesktopNetwork.h"
#include "platform/net/IcmpPing.h"
#include "platform/net/NumericAddress.h"
#include "platform/net/TcpPing.h"
#include "platform/posix/FileDescriptor.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <net/if.h>
#include <netinet/in.h>
#include <optional>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using engine::NetworkReachability;
using platform::net::DesktopNetwork;
using platform::net::NumericAddress;
using platform::posix::FileDescriptor;

constexpr uint16_t unusedPort = 9;

// Asks the ping until it is done or `limit` has passed; true when it is done.
bool AnswersWithin(engine::Ping& ping, std::chrono::milliseconds limit) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!ping.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A TCP socket listening on loopback at a port the kernel chose; Port() tells which.
struct LoopbackListener {
    FileDescriptor socket;
    uint16_t port = 0;

    explicit LoopbackListener(int family = AF_INET) : socket(::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        NumericAddress address = *NumericAddress::Parse(family == AF_INET6 ? "::1" : "127.0.0.1");
        if (::bind(socket.Get(), address.Get(), address.length) != 0 || ::listen(socket.Get(), 4) != 0) {
            socket.Close();
            return;
        }
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&bound), &length);
        port = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                        : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    }
    // Whether a connection waits to be accepted.
    bool WasConnected() {
        FileDescriptor accepted(::accept4(socket.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        return accepted.IsOpen();
    }
};

TEST(TcpPing, AnAcceptedOrARefusedConnectionIsAnAnswer) {
    LoopbackListener listener;
    ASSERT_TRUE(listener.socket.IsOpen());
    auto accepted = platform::net::TcpPing::Connect(*NumericAddress::Parse("127.0.0.1"), listener.port);
    ASSERT_TRUE(AnswersWithin(*accepted, std::chrono::seconds(2)));
    EXPECT_GE(accepted->RoundTripMilliseconds(), 0);
    EXPECT_LT(accepted->RoundTripMilliseconds(), 1000);
    EXPECT_TRUE(listener.WasConnected());

    // Nothing listens on the discard port of loopback here: the host answers with a refusal.
    auto refused = platform::net::TcpPing::Connect(*NumericAddress::Parse("127.0.0.1"), unusedPort);
    ASSERT_TRUE(AnswersWithin(*refused, std::chrono::seconds(2)));
    EXPECT_GE(refused->RoundTripMilliseconds(), 0);
}

TEST(TcpPing, ReachesIpv6Loopback) {
    LoopbackListener listener(AF_INET6);
    if (!listener.socket.IsOpen())
        GTEST_SKIP() << "no IPv6 loopback here";
    auto ping = platform::net::TcpPing::Connect(*NumericAddress::Parse("::1"), listener.port);
    ASSERT_TRUE(AnswersWithin(*ping, std::chrono::seconds(2)));
    EXPECT_GE(ping->RoundTripMilliseconds(), 0);
}

TEST(DesktopNetwork, AnAddressThatIsNotNumericIsAFailedPingWithoutAnyLookup) {
    DesktopNetwork network(std::nullopt, unusedPort);
    for (const char* address : {"", "localhost", "name.invalid", "256.0.0.1", "127.0.0.1 ", "1.2.3.4.5", ":::"}) {
        auto ping = network.SendPing(address);
        EXPECT_TRUE(ping->IsDone()) << '"' << address << '"';
        EXPECT_LT(ping->RoundTripMilliseconds(), 0) << '"' << address << '"';
    }
}

TEST(DesktopNetwork, ReportsTheSimulatedStateInsteadOfTheInterfaces) {
    for (NetworkReachability state :
         {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
          NetworkReachability::ReachableViaLocalAreaNetwork}) {
        DesktopNetwork network(state, unusedPort);
        EXPECT_EQ(network.Reachability(), state);
    }
}

TEST(DesktopNetwork, PingsLoopbackWhicheverProbeTheKernelAllows) {
    DesktopNetwork network(std::nullopt, unusedPort);
    auto ping = network.SendPing("127.0.0.1");
    ASSERT_TRUE(AnswersWithin(*ping, std::chrono::seconds(2)));
    EXPECT_GE(ping->RoundTripMilliseconds(), 0);
}

// The exit status of a child that found no namespace to run in.
constexpr int noNamespace = 77;

bool WriteFile(const char* path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    file.close();
    return bool(file);
}

bool BringLoopbackUp() {
    FileDescriptor control(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    ifreq request{};
    std::snprintf(request.ifr_name, sizeof request.ifr_name, "lo");
    if (::ioctl(control.Get(), SIOCGIFFLAGS, &request) != 0)
        return false;
    request.ifr_flags = short(request.ifr_flags | IFF_UP);
    return ::ioctl(control.Get(), SIOCSIFFLAGS, &request) == 0;
}

// Runs `body` in a child process, in a network namespace of its own where only loopback exists and is
// up (and, for a user without rights, in a user namespace of its own too), so that the body may set the
// namespace's kernel settings. Returns the body's exit status; nullopt when the system gives no namespace.
std::optional<int> InOwnNetwork(const std::function<int()>& body) {
    uid_t uid = ::getuid();
    gid_t gid = ::getgid();
    pid_t child = ::fork();
    if (child == 0) {
        int flags = CLONE_NEWNET | (uid == 0 ? 0 : CLONE_NEWUSER);
        if (::unshare(flags) != 0)
            ::_exit(noNamespace);
        if ((flags & CLONE_NEWUSER) && !(WriteFile("/proc/self/setgroups", "deny") &&
                                         WriteFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                                         WriteFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")))
            ::_exit(noNamespace);
        if (!BringLoopbackUp())
            ::_exit(noNamespace);
        ::_exit(body());
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    if (WEXITSTATUS(status) == noNamespace)
        return std::nullopt;
    return WEXITSTATUS(status);
}

// Lets the child's group, 0 inside its namespaces, open ICMP datagram sockets. A new namespace starts
// with no group allowed, whatever the system's own setting.
bool AllowIcmpSockets() { return WriteFile("/proc/sys/net/ipv4/ping_group_range", "0 0"); }

#define EXPECT_IN_OWN_NETWORK(body)                                                                                    \
    do {                                                                                                               \
        std::optional<int> status = InOwnNetwork(body);                                                                \
        if (!status)                                                                                                   \
            GTEST_SKIP() << "this system gives no network namespace";                                                  \
        EXPECT_EQ(*status, 0) << "the child's step " << *status << " failed";                                          \
    } while (false)

TEST(IcmpPing, AnEchoToLoopbackAnswersWithTheKernelsRoundTripTime) {
    EXPECT_IN_OWN_NETWORK([] {
        if (!AllowIcmpSockets())
            return noNamespace;
        // The kernel turns its arrival stamps on a moment after the first socket asks for them; until then a
        // reply is stamped when it is read. Another socket asks first, as a running system's do.
        FileDescriptor stamped(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
        int on = 1;
        ::setsockopt(stamped.Get(), SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        auto ping = platform::net::IcmpPing::Send(*NumericAddress::Parse("127.0.0.1"));
        if (!ping)
            return 1;
        // Asked long after the reply came, the time is still the kernel's, not the wait's.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (!AnswersWithin(*ping, std::chrono::seconds(2)))
            return 2;
        if (ping->RoundTripMilliseconds() < 0 || ping->RoundTripMilliseconds() > 100)
            return 3;
        return 0;
    });
}

TEST(IcmpPing, AnEchoThatGetsNoReplyStaysUnanswered) {
    EXPECT_IN_OWN_NETWORK([] {
        if (!AllowIcmpSockets() || !WriteFile("/proc/sys/net/ipv4/icmp_echo_ignore_all", "1"))
            return noNamespace;
        auto ping = platform::net::IcmpPing::Send(*NumericAddress::Parse("127.0.0.1"));
        if (!ping)
            return 1;
        if (AnswersWithin(*ping, std::chrono::milliseconds(300)))
            return 2;
        return ping->RoundTripMilliseconds() < 0 ? 0 : 3;
    });
}

TEST(DesktopNetwork, FallsBackToTcpWhereTheKernelGivesNoIcmpSockets) {
    EXPECT_IN_OWN_NETWORK([] {
        if (platform::net::IcmpPing::Send(*NumericAddress::Parse("127.0.0.1")))
            return 1;
        LoopbackListener listener;
        DesktopNetwork network(std::nullopt, listener.port);
        auto ping = network.SendPing("127.0.0.1");
        if (!AnswersWithin(*ping, std::chrono::seconds(2)) || ping->RoundTripMilliseconds() < 0)
            return 2;
        return listener.WasConnected() ? 0 : 3;
    });
}

// Interfaces are made with iproute2, inside the child's own namespace: nothing leaves it.
bool RunIp(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

TEST(DesktopNetwork, OnlyAnInterfaceBesidesLoopbackThatIsUpAndHasCarrierIsALocalNetwork) {
    EXPECT_IN_OWN_NETWORK([] {
        if (DesktopNetwork::InterfaceReachability() != NetworkReachability::NotReachable)
            return 1;
        // One end of a virtual cable is up while the other is down: no carrier, as a port without its cable.
        if (!RunIp("ip link add probe0 type veth peer name probe1") ||
            !RunIp("ip addr add 169.254.20.1/16 dev probe0") || !RunIp("ip link set probe0 up"))
            return noNamespace;
        if (DesktopNetwork::InterfaceReachability() != NetworkReachability::NotReachable)
            return 2;
        if (!RunIp("ip link set probe1 up"))
            return noNamespace;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (DesktopNetwork::InterfaceReachability() != NetworkReachability::ReachableViaLocalAreaNetwork) {
            if (std::chrono::steady_clock::now() > deadline)
                return 3;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return 0;
    });
}

} // namespace
