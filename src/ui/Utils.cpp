#include "ui/Utils.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ui {

std::string Utils::FloatToString(float value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";
    // The printf-style general form switches to the exponent form exactly where this format does
    // (exponent below -4, or at least the precision), drops trailing zeros and writes two exponent
    // digits; to_chars never looks at the locale.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7).ptr;
    std::string result(text, end);
    std::replace(result.begin(), result.end(), 'e', 'E');
    return result;
}

std::string Utils::ColorToArray(engine::Color c) {
    // Appended piece by piece: GCC 12 at -O3 takes the inserts of `"[" + text` for overlapping copies.
    std::string array = "[";
    for (float component : {c.r, c.g, c.b, c.a}) {
        if (array.size() > 1)
            array += ", ";
        array += FloatToString(component);
    }
    array += "]";
    return array;
}

engine::Vec3 Utils::HexColor(engine::Color c) {
    return {c.r * 255, c.g * 255, c.b * 255};
}

} // namespace ui
