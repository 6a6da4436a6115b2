#pragma once

#include <chrono>

namespace platform {

// Measures the real length of frames: the time from one frame's start to the next, clamped so that a
// pause (the window dragged, the process stopped in a debugger) does not become one huge step of the
// simulation. SdlDisplay owns one, and so does a HeadlessDisplay on the real clock; each asks it once a
// frame. It takes the time as an argument so that it is tested without waiting.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    // The longest step a frame may report, in seconds.
    static constexpr double kLongestFrame = 0.1;

    explicit FrameClock(Clock::time_point start) : lastFrame(start) {}

    // Seconds from the previous call (or the start) to `now`, at most kLongestFrame and never negative;
    // `now` becomes the previous frame's time.
    double Next(Clock::time_point now);

private:
    Clock::time_point lastFrame;
};

} // namespace platform
