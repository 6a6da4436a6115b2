#include "export/PixelBlend.h"

#include <algorithm>

using engine::Color;

namespace {

// One canvas pixel blended with one part pixel; written with selects instead of branches.
inline Color Blend(Color c, Color p) {
    float t = std::min(std::max(p.a, 0.0f), 1.0f);
    Color mixed{c.r + (p.r - c.r) * t, c.g + (p.g - c.g) * t, c.b + (p.b - c.b) * t, c.a + (p.a - c.a) * t + p.a};
    bool empty = c.a == 0.0f;
    return {empty ? p.r : mixed.r, empty ? p.g : mixed.g, empty ? p.b : mixed.b, empty ? p.a : mixed.a};
}

} // namespace

void PixelBlend::Multiply(Color* pixels, std::size_t count, Color color) {
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i].r *= color.r;
        pixels[i].g *= color.g;
        pixels[i].b *= color.b;
        pixels[i].a *= color.a;
    }
}

void PixelBlend::BlendRow(Color* __restrict canvas, const Color* __restrict part, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        canvas[i] = Blend(canvas[i], part[i]);
}

void PixelBlend::BlendRowTinted(Color* __restrict canvas, const Color* __restrict part, std::size_t count, Color tint) {
    for (std::size_t i = 0; i < count; ++i) {
        Color p = part[i];
        canvas[i] = Blend(canvas[i], {p.r * tint.r, p.g * tint.g, p.b * tint.b, p.a * tint.a});
    }
}
