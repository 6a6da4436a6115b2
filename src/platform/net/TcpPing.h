#pragma once

#include "engine/backend/Network.h"
#include "platform/net/NumericAddress.h"
#include "platform/posix/FileDescriptor.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace platform::net {

// The ping where the kernel gives no ICMP datagram sockets: a TCP connection opened to a port of the
// host without waiting. Whatever the host answers shows it is there: an accepted connection (its
// handshake's round-trip time, as the kernel measured it) or a refusal (the time until IsDone saw it).
// No answer, or an error such as host unreachable, is no answer. The connection is closed at once.
class TcpPing final : public engine::Ping {
public:
    static std::unique_ptr<TcpPing> Connect(NumericAddress target, uint16_t port);

    bool IsDone() override;
    double RoundTripMilliseconds() const override { return milliseconds; }

private:
    explicit TcpPing(posix::FileDescriptor socket) : socket(std::move(socket)) {}
    // Ends the ping by the outcome of the connection: `error` is 0 when it was accepted.
    void Conclude(int error);

    posix::FileDescriptor socket;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    bool done = false;
    double milliseconds = -1;
};

} // namespace platform::net
