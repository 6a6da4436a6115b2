/*
 * Turns successive time points into clamped steps, remembering the latest point between calls.
 */
#include "platform/render/FrameClock.h"

#include <algorithm>

namespace platform {

double FrameClock::Next(Clock::time_point now) {
    double seconds = std::chrono::duration<double>(now - lastFrame).count();
    // Stored unclamped, so a pause is not carried into the next step.
    lastFrame = now;
    return std::clamp(seconds, 0.0, kLongestFrame);
}

} // namespace platform
