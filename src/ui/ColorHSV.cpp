#include "ui/ColorHSV.h"

#include <algorithm>
#include <cmath>

namespace ui {

using engine::Color;

ColorHSV ColorHSV::FromRGB(Color color, ColorHSV previous) {
    float r = std::clamp(color.r, 0.0f, 1.0f), g = std::clamp(color.g, 0.0f, 1.0f), b = std::clamp(color.b, 0.0f, 1.0f);
    float max = std::max({r, g, b});
    float min = std::min({r, g, b});
    float chroma = max - min;
    ColorHSV hsv = previous;
    hsv.v = max;
    if (max <= 0)
        return hsv;
    hsv.s = chroma / max;
    if (chroma <= 0)
        return hsv;
    float sector = max == r ? (g - b) / chroma : max == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma;
    float hue = sector / 6;
    hsv.h = hue < 0 ? hue + 1 : hue;
    return hsv;
}

Color ColorHSV::HueColor(float hue) {
    float scaled = (hue - std::floor(hue)) * 6;
    auto channel = [scaled](float offset) {
        // Each channel is full within one sector of its peak, off beyond two sectors and ramps between;
        // `offset` turns the circle of six sectors so that the channel's peak falls on 0.
        float d = std::fmod(scaled + offset, 6.0f);
        return std::clamp(std::abs(d - 3) - 1, 0.0f, 1.0f);
    };
    return {channel(0), channel(4), channel(2), 1};
}

Color ColorHSV::ToRGB(float alpha) const {
    Color pure = HueColor(h);
    float sat = std::clamp(s, 0.0f, 1.0f), value = std::clamp(v, 0.0f, 1.0f);
    auto mix = [sat, value](float c) { return value * (1 - sat + sat * c); };
    return {mix(pure.r), mix(pure.g), mix(pure.b), alpha};
}

} // namespace ui
