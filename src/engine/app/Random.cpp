#include "engine/app/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator);
}

float Random::Value() {
    // 2^24 + 1 equally spaced values from 0 to 1 inclusive, exact in a float.
    constexpr uint32_t kSteps = 1u << 24;
    return static_cast<float>(std::uniform_int_distribution<uint32_t>(0, kSteps)(generator)) / kSteps;
}

} // namespace engine
