#include "engine/app/Time.h"

namespace engine {

int Time::Advance(double seconds) {
    // The margin lets 60 frames of 1/60 s, whose sum is not exact in binary, give 50 steps.
    constexpr double kMargin = 1e-9;
    ++frames;
    delta = seconds;
    now += seconds;
    fixedAccumulator += seconds;
    int steps = 0;
    while (fixedAccumulator + kMargin >= kFixedStep) {
        fixedAccumulator -= kFixedStep;
        ++steps;
    }
    return steps;
}

} // namespace engine
