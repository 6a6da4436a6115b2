#pragma once

#include "engine/backend/LocalClock.h"

namespace platform::posix {

// The device's time zone as the C library knows it (TZ, else the system's zone), read with the
// thread-safe localtime_r. launch::PlatformBackends creates the one the engine uses.
class PosixLocalClock final : public engine::LocalClock {
public:
    std::tm LocalTime(std::time_t moment) override;
};

} // namespace platform::posix
