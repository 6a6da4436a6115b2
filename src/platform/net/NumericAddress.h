#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <sys/socket.h>

namespace platform::net {

// A socket address written in numbers: IPv4 ("127.0.0.1") or IPv6 ("::1", "fe80::1%eth0"). Parsing never
// asks a name server, so it never blocks; a host name does not parse.
struct NumericAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;

    static std::optional<NumericAddress> Parse(const std::string& text);

    int Family() const { return storage.ss_family; }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&storage); }
    void SetPort(uint16_t port);
};

} // namespace platform::net
