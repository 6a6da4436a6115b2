/*
 * Checks that a frame clock reports the seconds between successive calls and cuts a long gap to a
 * fixed maximum.
 */
#include "platform/render/FrameClock.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using std::chrono::milliseconds;

TEST(FrameClock, ReportsTheTimeSinceThePreviousFrameClampedToALongestStep) {
    struct Step {
        const char* name;
        int atMilliseconds; // since the clock's start
        double seconds;
    };
    const Step steps[] = {
        {"first frame counts from the start", 16, 0.016},
        {"next frame counts from the previous one", 33, 0.017},
        {"a stall is cut to the longest step", 1033, FrameClock::kLongestFrame},
        {"the frame after a stall is normal again", 1050, 0.017},
        {"two calls at one instant give zero", 1050, 0},
    };
    FrameClock::Clock::time_point start{};
    FrameClock clock(start);
    // One clock runs through all the steps, so their order matters: the 1000 ms stall is cut, yet
    // the next step counts 17 ms from 1033.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_NEAR(clock.Next(start + milliseconds(step.atMilliseconds)), step.seconds, 1e-9);
    }
}

} // namespace
} // namespace platform
