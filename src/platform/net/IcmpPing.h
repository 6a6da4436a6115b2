#pragma once

#include "engine/backend/Network.h"
#include "platform/net/NumericAddress.h"
#include "platform/posix/FileDescriptor.h"

#include <ctime>
#include <memory>

namespace platform::net {

// A ping as the ping program sends it, one ICMP echo request, through an unprivileged ICMP datagram
// socket: Linux gives those to the users whose groups net.ipv4.ping_group_range includes (Android and
// iOS to every app). The kernel fills in the echo's identifier and checksum and hands this socket only
// the replies to it. It also stamps each reply's arrival, so the round-trip time is exact however late
// IsDone looks; only while the kernel is still turning its stamps on, a moment after the first socket of
// the system asks for them, is a reply stamped when it is read.
class IcmpPing final : public engine::Ping {
public:
    // Sends the echo request. Null when the kernel gives this user no ICMP datagram sockets, so that the
    // caller can fall back to another probe; a ping that failed when the request cannot be sent.
    static std::unique_ptr<IcmpPing> Send(const NumericAddress& target);

    // Reads the replies that have arrived; an error the kernel reports for the echo (host unreachable)
    // fails the ping.
    bool IsDone() override;
    double RoundTripMilliseconds() const override { return milliseconds; }

private:
    IcmpPing(posix::FileDescriptor socket, bool ipv6) : socket(std::move(socket)), ipv6(ipv6) {}
    void SendRequest(const NumericAddress& target);
    // Whether `reply` (`size` bytes from the ICMP header on) answers this ping's request.
    bool Answers(const unsigned char* reply, size_t size) const;
    void Finish(double roundTrip);

    posix::FileDescriptor socket;
    bool ipv6;
    timespec sentAt{};
    bool done = false;
    double milliseconds = -1;
};

} // namespace platform::net
