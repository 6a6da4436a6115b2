/*
 * Fills RGBA textures texel by texel, with row 0 as the top. Each painter computes a colour from
 * the texel's place by Along, stores it with Put and calls Apply once after the last write.
 */
#include "ui/PickerGradients.h"

#include "ui/ColorHSV.h"

#include <algorithm>

namespace ui {

using engine::Color;

namespace {

// Four bytes per pixel; the alpha is always 255, so any transparency in the colour is dropped.
void Put(std::span<uint8_t> bytes, size_t pixel, Color c) {
    bytes[pixel * 4 + 0] = Color::ToByte(c.r);
    bytes[pixel * 4 + 1] = Color::ToByte(c.g);
    bytes[pixel * 4 + 2] = Color::ToByte(c.b);
    bytes[pixel * 4 + 3] = 255;
}

// The fraction of the way along `count` texels at texel `i`; the end texels hold the end colours.
float Along(int i, int count) { return count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0; }

} // namespace

void PickerGradients::PaintSaturationValue(engine::Texture& texture, float hue) {
    int width = texture.Width(), height = texture.Height();
    std::span<uint8_t> bytes = texture.MutableBytes();
    Color pure = ColorHSV::HueColor(hue);
    for (int row = 0; row < height; ++row) {
        float value = 1 - Along(row, height);
        for (int column = 0; column < width; ++column) {
            float saturation = Along(column, width);
            // Saturation moves the pure hue's channel away from white, then value darkens it. At
            // saturation 0.5 and value 0.5 a channel of 0 gives 0.25 and a channel of 1 gives 0.5.
            auto mix = [&](float c) { return value * (1 - saturation + saturation * c); };
            Put(bytes, static_cast<size_t>(row) * width + column, {mix(pure.r), mix(pure.g), mix(pure.b)});
        }
    }
    texture.Apply();
}

void PickerGradients::PaintHueStrip(engine::Texture& texture) {
    int width = texture.Width(), height = texture.Height();
    bool horizontal = width > height;
    std::span<uint8_t> bytes = texture.MutableBytes();
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            // The vertical strip is flipped because rows count downwards while hue grows upwards.
            // A square texture is painted as vertical.
            float hue = horizontal ? Along(column, width) : 1 - Along(row, height);
            Put(bytes, static_cast<size_t>(row) * width + column, ColorHSV::HueColor(hue));
        }
    texture.Apply();
}

void PickerGradients::PaintRamp(engine::Texture& texture, Color from, Color to) {
    int width = texture.Width(), height = texture.Height();
    std::span<uint8_t> bytes = texture.MutableBytes();
    for (int column = 0; column < width; ++column) {
        // The colour depends on the column alone, so it is computed once and copied down the rows.
        Color c = Color::Lerp(from, to, Along(column, width));
        for (int row = 0; row < height; ++row)
            Put(bytes, static_cast<size_t>(row) * width + column, c);
    }
    texture.Apply();
}

} // namespace ui
