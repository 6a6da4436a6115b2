#pragma once

#include <ctime>

namespace apptest {

// 3 December 2026, 15:04:05: a local time whose every field differs, for the tests of dated names.
inline std::tm ADecemberAfternoon() {
    std::tm afternoon{};
    afternoon.tm_year = 2026 - 1900;
    afternoon.tm_mon = 11;
    afternoon.tm_mday = 3;
    afternoon.tm_hour = 15;
    afternoon.tm_min = 4;
    afternoon.tm_sec = 5;
    return afternoon;
}

} // namespace apptest
