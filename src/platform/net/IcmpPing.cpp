/*
 * Measures a round trip with one ICMP echo, without blocking. Send opens the socket and
 * SendRequest notes the time and sends; the caller then polls IsDone, which reads what has arrived
 * and lets Answers pick out the reply. Success and failure alike end in Finish, which fixes the
 * result and closes the socket, so later polls return without touching it. The sending time is
 * taken from CLOCK_REALTIME because the kernel's arrival stamps use that clock.
 */
#include "platform/net/IcmpPing.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <netinet/icmp6.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>

namespace platform::net {

namespace {

// The one request a ping sends; the kernel's identifier tells it apart from other programs' pings.
constexpr uint16_t requestSequence = 1;

// These errors say that the kernel offers this user or address family no such socket, so another
// probe may still work. Others, such as EMFILE for too many open files, count as a failed ping.
bool NotAllowed(int error) {
    return error == EACCES || error == EPERM || error == EPROTONOSUPPORT || error == EAFNOSUPPORT ||
           error == ESOCKTNOSUPPORT;
}

double MillisecondsBetween(const timespec& from, const timespec& to) {
    // The nanosecond part may be negative: from 10 s 900000000 ns to 11 s 100000000 ns is 1000 -
    // 800 = 200 ms.
    double milliseconds = double(to.tv_sec - from.tv_sec) * 1e3 + double(to.tv_nsec - from.tv_nsec) / 1e6;
    // A wall clock set back meanwhile must not read as a failed ping.
    return std::max(milliseconds, 0.0);
}

// When the kernel received the datagram of `message`, else now.
timespec ArrivalTime(msghdr& message) {
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp;
            // Copied as bytes, because the data of a control message need not be aligned for a
            // timespec.
            std::copy_n(CMSG_DATA(part), sizeof stamp, reinterpret_cast<unsigned char*>(&stamp));
            return stamp;
        }
    }
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

} // namespace

std::unique_ptr<IcmpPing> IcmpPing::Send(const NumericAddress& target) {
    bool ipv6 = target.Family() == AF_INET6;
    int protocol = ipv6 ? int(IPPROTO_ICMPV6) : int(IPPROTO_ICMP);
    int fd = ::socket(target.Family(), SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    // errno has to be read here, before another call can change it.
    if (fd < 0 && NotAllowed(errno))
        return nullptr;
    std::unique_ptr<IcmpPing> ping(new IcmpPing(posix::FileDescriptor(fd), ipv6));
    if (fd < 0)
        ping->Finish(-1);
    else
        ping->SendRequest(target);
    return ping;
}

void IcmpPing::SendRequest(const NumericAddress& target) {
    // The result of setsockopt is not needed: without the option no stamp arrives, and ArrivalTime
    // falls back to the time of reading.
    int on = 1;
    ::setsockopt(socket.Get(), SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
    // Connected, the socket also receives the kernel's hard errors for the echo, such as host unreachable.
    if (::connect(socket.Get(), target.Get(), target.length) != 0)
        return Finish(-1);
    // The header takes the first 8 bytes; the other 8 stay zero and are the echo's payload.
    std::array<unsigned char, 16> request{};
    if (ipv6) {
        icmp6_hdr header{};
        header.icmp6_type = ICMP6_ECHO_REQUEST;
        header.icmp6_seq = htons(requestSequence);
        std::copy_n(reinterpret_cast<const unsigned char*>(&header), sizeof header, request.begin());
    } else {
        icmphdr header{};
        header.type = ICMP_ECHO;
        header.un.echo.sequence = htons(requestSequence);
        std::copy_n(reinterpret_cast<const unsigned char*>(&header), sizeof header, request.begin());
    }
    // Read just before the send, so that setting up the socket does not count towards the round
    // trip.
    clock_gettime(CLOCK_REALTIME, &sentAt);
    if (::send(socket.Get(), request.data(), request.size(), 0) < 0)
        Finish(-1);
}

// A reply shorter than the header is turned down before the copy, which would otherwise take in
// bytes that were not received. The header is copied out because the byte buffer need not be
// aligned for it.
bool IcmpPing::Answers(const unsigned char* reply, size_t size) const {
    if (ipv6) {
        icmp6_hdr header;
        if (size < sizeof header)
            return false;
        std::copy_n(reply, sizeof header, reinterpret_cast<unsigned char*>(&header));
        return header.icmp6_type == ICMP6_ECHO_REPLY && ntohs(header.icmp6_seq) == requestSequence;
    }
    icmphdr header;
    if (size < sizeof header)
        return false;
    std::copy_n(reply, sizeof header, reinterpret_cast<unsigned char*>(&header));
    return header.type == ICMP_ECHOREPLY && ntohs(header.un.echo.sequence) == requestSequence;
}

bool IcmpPing::IsDone() {
    // A datagram that is not the answer is dropped and the next one read, until the answer is
    // found or nothing is waiting. There is no time limit here: a ping without a reply stays
    // unfinished, and the caller decides how long to poll.
    while (!done) {
        std::array<unsigned char, 512> reply;
        // The CMSG macros read cmsghdr structures straight from this buffer, hence the alignment;
        // it has room for one time stamp.
        alignas(cmsghdr) std::array<unsigned char, CMSG_SPACE(sizeof(timespec))> control;
        iovec buffer{reply.data(), reply.size()};
        // Built anew in each round, because recvmsg overwrites fields such as msg_controllen with
        // what it received.
        msghdr message{};
        message.msg_iov = &buffer;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        ssize_t received = ::recvmsg(socket.Get(), &message, MSG_DONTWAIT);
        if (received < 0) {
            if (errno == EINTR)
                continue;
            // Nothing to read yet leaves the ping open for a later call; other errors end it as
            // failed.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                Finish(-1);
            break;
        }
        if (Answers(reply.data(), size_t(received)))
            Finish(MillisecondsBetween(sentAt, ArrivalTime(message)));
    }
    return done;
}

void IcmpPing::Finish(double roundTrip) {
    done = true;
    milliseconds = roundTrip;
    socket.Close();
}

} // namespace platform::net
