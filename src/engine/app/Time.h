#pragma once

#include <cstdint>

namespace engine {

// The engine's clock: seconds since start, the current frame's length and the fixed step. The engine
// advances it once per frame; headless, every frame is exactly 1/60 s.
class Time {
public:
    static constexpr double kFixedStep = 0.02;

    double Now() const { return now; }
    float DeltaTime() const { return static_cast<float>(delta); }
    float FixedDeltaTime() const { return static_cast<float>(kFixedStep); }
    uint64_t FrameCount() const { return frames; }

    // Advances by one frame of `seconds`; returns how many fixed steps are due in this frame.
    int Advance(double seconds);

private:
    double now = 0;
    double delta = 0;
    double fixedAccumulator = 0;
    uint64_t frames = 0;
};

} // namespace engine
