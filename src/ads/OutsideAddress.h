#pragma once

#include <string>
#include <string_view>

namespace ads {

// Addresses that came from a download (a banner's store page, a picture): what may be opened, and how a
// log line shows them.
class OutsideAddress {
public:
    // True when the address starts with a scheme of letters and a colon, so that it cannot pass for an
    // option of the program that opens it, and holds no control character.
    static bool IsOpenable(std::string_view address);
    // The address with every control character written as \xNN, so that it stays on one log line.
    static std::string Printable(std::string_view address);
};

} // namespace ads
