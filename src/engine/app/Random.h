#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's random numbers; one seed makes a run repeatable.
class Random {
public:
    explicit Random(uint32_t seed) : generator(seed) {}
    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // A float in [0, 1], both ends included.
    float Value();

private:
    std::mt19937 generator;
};

} // namespace engine
