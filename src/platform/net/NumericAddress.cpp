/*
 * Reads a numeric address with getaddrinfo, which handles both families and IPv6 scopes, and keeps
 * it in storage large enough for either.
 */
#include "platform/net/NumericAddress.h"

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>

namespace platform::net {

std::optional<NumericAddress> NumericAddress::Parse(const std::string& text) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    // getaddrinfo hands over a list only on success, so this return has nothing to free.
    if (text.empty() || ::getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    NumericAddress address;
    // The first result is enough, since the entries differ in socket type and not in address. No
    // service was asked for, so the port is 0 until SetPort.
    std::memcpy(&address.storage, found->ai_addr, found->ai_addrlen);
    address.length = found->ai_addrlen;
    ::freeaddrinfo(found);
    return address;
}

void NumericAddress::SetPort(uint16_t port) {
    if (Family() == AF_INET6)
        reinterpret_cast<sockaddr_in6&>(storage).sin6_port = htons(port);
    else
        reinterpret_cast<sockaddr_in&>(storage).sin_port = htons(port);
}

} // namespace platform::net
