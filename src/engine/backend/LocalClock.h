#pragma once

#include <ctime>

namespace engine {

// The device's wall clock: the moment it shows now and the date and time that a moment has in the
// device's time zone. The engine holds one and the app reaches it as Application::UtcNow and
// Application::LocalTime (the save-and-load menu dates its slots, the slot reward counts its wait).
class LocalClock {
public:
    virtual ~LocalClock() = default;

    // What the device's clock shows now, in whole seconds since 1970-01-01 UTC. The user may set the
    // clock back, so a later call can give an earlier moment.
    virtual std::time_t Now() = 0;
    // The local date and time of `moment`, in seconds since 1970-01-01 UTC.
    virtual std::tm LocalTime(std::time_t moment) = 0;
};

} // namespace engine
