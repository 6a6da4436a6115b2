#pragma once

#include <ctime>

namespace engine {

// The device's wall clock: the date and time that a moment has in the device's time zone. The engine
// holds one and the app reaches it as Application::LocalTime (the save-and-load menu dates its slots).
class LocalClock {
public:
    virtual ~LocalClock() = default;

    // The local date and time of `moment`, in seconds since 1970-01-01 UTC.
    virtual std::tm LocalTime(std::time_t moment) = 0;
};

} // namespace engine
