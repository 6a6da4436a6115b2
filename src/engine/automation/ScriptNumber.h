#pragma once

#include <string>

namespace engine {

// The numbers of script lines, checked against what they count, so that a line like "frames 1e10",
// "frames nan" or "tap-object NAME -1" is a bad line with its reason instead of reaching a conversion
// that cannot hold the number. Every command that takes a number reads it here; they throw ScriptError.
class ScriptNumber {
public:
    // `text` as a finite number from `min` to `max`; `what` names it in the message ("SECS").
    static double Real(const std::string& text, const char* what, double min, double max);
    // `text` as a whole number from `min` to `max` ("2.5" is none).
    static int Whole(const std::string& text, const char* what, int min, int max);

    // The bounds of the built-in commands: points within a million pixels of the origin, waits of up to a
    // day, up to ten million frames (46 simulated hours), screens as large as --screen takes.
    static constexpr double farthestPoint = 1e6;
    static constexpr double longestWait = 86400;
    static constexpr int mostFrames = 10'000'000;
    static constexpr int largestScreen = 16384;
    static constexpr int highestIndex = 1'000'000;
};

} // namespace engine
