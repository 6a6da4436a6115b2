#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

#include <string>

namespace ui {

// Colour conversions: the text form of a colour in avatar files and the 0-255 components shown on the
// palette's colour buttons. Static operations only.
class Utils {
public:
    // "[r, g, b, a]", each component in the culture-independent general format (FloatToString).
    static std::string ColorToArray(engine::Color c);
    // (red x 255, green x 255, blue x 255); alpha is dropped.
    static engine::Vec3 HexColor(engine::Color c);
    // A float as the general format writes it: 7 significant digits, trailing zeros dropped, "." as the
    // decimal separator, the exponent form below 0.0001 or from 10^7 on ("1E-05", "1.5E+07").
    static std::string FloatToString(float value);
};

} // namespace ui
