#pragma once

#include "engine/backend/LocalClock.h"
#include "platform/posix/PosixLocalClock.h"

namespace platform::headless {

class HeadlessDisplay;

// The device clock of headless runs: it shows the real time at its creation and then runs with the
// simulated frames of the headless display, so that a script's "wait 61" is a minute on this clock too,
// however fast the frames really ran. Local times are the system's, as on a window.
// launch::PlatformBackends creates it beside the headless display, which must outlive it.
class HeadlessLocalClock final : public engine::LocalClock {
public:
    explicit HeadlessLocalClock(const HeadlessDisplay& display);

    std::time_t Now() override;
    std::tm LocalTime(std::time_t moment) override { return zone.LocalTime(moment); }

private:
    const HeadlessDisplay& display;
    posix::PosixLocalClock zone;
    std::time_t start;
};

} // namespace platform::headless
