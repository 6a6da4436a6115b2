/*
 * Goes through an address byte by byte, either to decide whether it may be opened or to rewrite it
 * for a log line, with one shared test for control characters.
 */
#include "ads/OutsideAddress.h"

#include <algorithm>

namespace ads {

namespace {

// Takes an unsigned char because bytes from 0x80 up, as in UTF-8 text, could be negative as char
// and pass for control characters.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7f; }

bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

bool OutsideAddress::IsOpenable(std::string_view address) {
    size_t colon = address.find(':');
    // An empty scheme needs its own test, since all_of is true for an empty range.
    if (colon == 0 || colon == std::string_view::npos)
        return false;
    return std::all_of(address.begin(), address.begin() + colon, [](unsigned char c) { return IsLetter(c); }) &&
           std::none_of(address.begin(), address.end(), [](unsigned char c) { return IsControl(c); });
}

std::string OutsideAddress::Printable(std::string_view address) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string printable;
    for (unsigned char c : address) {
        // The two halves of the byte become hex digits: a line feed, 0x0a, is written as \x0a.
        if (IsControl(c))
            printable += std::string("\\x") + digits[c >> 4] + digits[c & 15];
        else
            printable += static_cast<char>(c);
    }
    return printable;
}

} // namespace ads
