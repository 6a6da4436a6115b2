/*
 * Times a TCP connection attempt without blocking. Connect starts it and may conclude at once;
 * otherwise IsDone polls the socket and passes the outcome to Conclude, which fixes the result and
 * closes the socket.
 */
#include "platform/net/TcpPing.h"

#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>

namespace platform::net {

std::unique_ptr<TcpPing> TcpPing::Connect(NumericAddress target, uint16_t port) {
    int fd = ::socket(target.Family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    std::unique_ptr<TcpPing> ping(new TcpPing(posix::FileDescriptor(fd)));
    if (fd < 0) {
        // The time keeps its initial -1, so this ping counts as failed.
        ping->done = true;
        return ping;
    }
    target.SetPort(port);
    if (::connect(fd, target.Get(), target.length) == 0)
        ping->Conclude(0);
    else if (errno != EINPROGRESS)
        ping->Conclude(errno);
    return ping;
}

bool TcpPing::IsDone() {
    if (done)
        return true;
    // A zero timeout makes poll return at once. The socket becomes ready when the attempt fails as
    // well as when it succeeds, so SO_ERROR has to tell which it was.
    pollfd waiting{socket.Get(), POLLOUT, 0};
    if (::poll(&waiting, 1, 0) <= 0)
        return false;
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        error = errno;
    Conclude(error);
    return true;
}

void TcpPing::Conclude(int error) {
    done = true;
    // An error other than a refusal enters neither branch and leaves the time at -1.
    if (error == 0) {
        tcp_info info{};
        socklen_t size = sizeof info;
        // The kernel gives tcpi_rtt in microseconds: 12500 becomes 12.5 ms.
        if (::getsockopt(socket.Get(), IPPROTO_TCP, TCP_INFO, &info, &size) == 0)
            milliseconds = double(info.tcpi_rtt) / 1000;
        else
            milliseconds = 0;
    } else if (error == ECONNREFUSED) {
        milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt).count();
    }
    socket.Close();
}

} // namespace platform::net
