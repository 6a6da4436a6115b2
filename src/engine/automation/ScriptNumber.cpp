#include "engine/automation/ScriptNumber.h"

#include "engine/automation/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

std::string Shown(double bound) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", bound);
    return text;
}

// The number in `text`: NaN for one beyond a double's range, which no bound takes. Throws when the text
// is no number at all.
double Parse(const std::string& text, const char* what) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        throw ScriptError(std::string(what) + " must be a number, not '" + text + "'");
    return error == std::errc() ? value : std::nan("");
}

// A NaN fails both comparisons.
void CheckRange(double value, const std::string& text, const char* what, double min, double max, bool whole) {
    if (!(value >= min && value <= max) || (whole && value != std::trunc(value)))
        throw ScriptError(std::string(what) + " must be " + (whole ? "a whole number" : "a number") + " from " +
                          Shown(min) + " to " + Shown(max) + ", not '" + text + "'");
}

} // namespace

double ScriptNumber::Real(const std::string& text, const char* what, double min, double max) {
    double value = Parse(text, what);
    CheckRange(value, text, what, min, max, false);
    return value;
}

int ScriptNumber::Whole(const std::string& text, const char* what, int min, int max) {
    double value = Parse(text, what);
    CheckRange(value, text, what, min, max, true);
    return static_cast<int>(value);
}

} // namespace engine
