/*
 * Reads the system clock and converts moments to local calendar fields through the C library.
 */
#include "platform/posix/PosixLocalClock.h"

namespace platform::posix {

std::time_t PosixLocalClock::Now() { return std::time(nullptr); }

std::tm PosixLocalClock::LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace platform::posix
