#pragma once

#include "engine/backend/LocalClock.h"

namespace platform::posix {

// The system clock, and the device's time zone as the C library knows it (TZ, else the system's zone),
// read with the thread-safe localtime_r. launch::PlatformBackends creates the one a window's engine uses.
class PosixLocalClock final : public engine::LocalClock {
public:
    std::time_t Now() override;
    std::tm LocalTime(std::time_t moment) override;
};

} // namespace platform::posix
