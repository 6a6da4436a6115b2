#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace enginetest {

// A small HTTP server on 127.0.0.1 at a port the system picks, for tests of real downloads. Each path
// has a reply; a path without one answers 404. It records the target (path and query) of every request.
// One thread accepts; each connection is served on a thread of its own, answers one request and closes.
class LoopbackServer {
public:
    enum class Sending {
        Whole,         // the body with its length
        Chunked,       // the body in chunks, without a length
        Nothing,       // reads the request and never answers
        PartThenStall, // announces the body's length, sends its first half, then nothing more
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        Sending sending = Sending::Whole;
    };

    LoopbackServer() {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener < 0)
            throw std::runtime_error("the test server has no socket");
        int yes = 1;
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener, 16) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ::close(listener);
            throw std::runtime_error("the test server cannot listen on 127.0.0.1");
        }
        port = ntohs(address.sin_port);
        acceptor = std::thread([this] { AcceptLoop(); });
    }
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Route(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex);
        routes[path] = std::move(reply);
    }
    // A reply of `status` with the whole `body`.
    void Route(const std::string& path, int status, std::string body) {
        Route(path, {status, std::move(body), {}, Sending::Whole});
    }
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    // Closes the listener and every connection; later requests find nobody listening.
    void Stop() {
        if (stopping.exchange(true))
            return;
        acceptor.join();
        ::close(listener);
        std::vector<std::thread> connections;
        {
            std::lock_guard lock(mutex);
            connections.swap(servers);
        }
        for (std::thread& connection : connections)
            connection.join();
    }

private:
    // Waits for `events` on `fd` in short steps, so that Stop is noticed; false once stopping.
    bool WaitFor(int fd, short events) {
        pollfd watched{fd, events, 0};
        while (!stopping) {
            int ready = ::poll(&watched, 1, 20);
            if (ready > 0)
                return true;
        }
        return false;
    }

    void AcceptLoop() {
        while (WaitFor(listener, POLLIN)) {
            int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            std::lock_guard lock(mutex);
            servers.emplace_back([this, connection] {
                Serve(connection);
                ::close(connection);
            });
        }
    }

    void Serve(int connection) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (!WaitFor(connection, POLLIN))
                return;
            ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, static_cast<size_t>(got));
        }
        size_t start = request.find(' ') + 1;
        std::string target = request.substr(start, request.find(' ', start) - start);
        Reply reply{404, "not found", {}, Sending::Whole};
        {
            std::lock_guard lock(mutex);
            requests.push_back(target);
            auto route = routes.find(target.substr(0, target.find('?')));
            if (route != routes.end())
                reply = route->second;
        }
        Answer(connection, reply);
    }

    void Answer(int connection, const Reply& reply) {
        std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nConnection: close\r\n";
        for (const auto& [name, value] : reply.headers)
            head += name + ": " + value + "\r\n";
        switch (reply.sending) {
        case Sending::Whole:
            Send(connection, head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
            break;
        case Sending::Chunked: {
            if (!Send(connection, head + "Transfer-Encoding: chunked\r\n\r\n"))
                return;
            for (size_t at = 0; at < reply.body.size(); at += 16384) {
                std::string piece = reply.body.substr(at, 16384);
                char size[16];
                std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                if (!Send(connection, size + piece + "\r\n"))
                    return;
            }
            Send(connection, "0\r\n\r\n");
            break;
        }
        case Sending::Nothing:
            Linger(connection);
            break;
        case Sending::PartThenStall:
            Send(connection, head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" +
                                 reply.body.substr(0, reply.body.size() / 2));
            Linger(connection);
            break;
        }
    }

    // Keeps the connection open without sending until the client leaves or the server stops.
    void Linger(int connection) {
        char buffer[256];
        while (WaitFor(connection, POLLIN))
            if (::recv(connection, buffer, sizeof buffer, 0) <= 0)
                return;
    }

    bool Send(int connection, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t written = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            sent += static_cast<size_t>(written);
        }
        return true;
    }

    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::mutex mutex;
    std::map<std::string, Reply> routes;
    std::vector<std::string> requests;
    std::vector<std::thread> servers;
};

} // namespace enginetest
