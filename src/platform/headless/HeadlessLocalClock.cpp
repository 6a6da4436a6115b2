/*
 * Adds the display's simulated seconds, cut to whole ones, to the start time: after 90 frames,
 * start + 1.
 */
#include "platform/headless/HeadlessLocalClock.h"

#include "platform/headless/HeadlessDisplay.h"

namespace platform::headless {

// The zone member is declared before start, so it is ready when start reads it.
HeadlessLocalClock::HeadlessLocalClock(const HeadlessDisplay& display) : display(display), start(zone.Now()) {}

std::time_t HeadlessLocalClock::Now() { return start + static_cast<std::time_t>(display.SimulatedSeconds()); }

} // namespace platform::headless
