#pragma once

#include "engine/math/Color.h"

namespace ui {

// A colour as hue, saturation and value, each 0 to 1 (hue 0 and 1 are both red). The colour picker keeps
// one beside its RGB colour, so that a grey or black colour, which has no hue of its own, keeps the hue
// the user chose and the handles do not jump.
struct ColorHSV {
    float h = 0;
    float s = 0;
    float v = 0;

    constexpr bool operator==(const ColorHSV&) const = default;

    // The hue, saturation and value of an RGB colour (its alpha is not part of them). Where the colour
    // leaves them undefined, they come from `previous`: the hue when the saturation or the value is 0,
    // and the saturation too when the value is 0.
    static ColorHSV FromRGB(engine::Color color, ColorHSV previous = ColorHSV{0, 0, 0});
    // The RGB colour with the given alpha.
    engine::Color ToRGB(float alpha = 1) const;
    // The fully saturated, full-value colour of a hue.
    static engine::Color HueColor(float hue);
};

} // namespace ui
