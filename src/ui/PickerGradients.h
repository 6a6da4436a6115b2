#pragma once

#include "engine/image/Texture.h"

namespace ui {

// The pictures of the colour picker's square and strips, painted into textures the widgets own. Each
// call writes every pixel of the texture in place and marks it changed: nothing is allocated, so the
// picker can repaint while a finger drags. The textures are small and drawn stretched with bilinear
// filtering, which keeps the gradients smooth.
class PickerGradients {
public:
    // Saturation from 0 at the left to 1 at the right, value from 1 at the top to 0 at the bottom, for
    // one hue.
    static void PaintSaturationValue(engine::Texture& texture, float hue);
    // Every hue from 0 at the bottom to 1 at the top (or left to right when the texture is wider than tall).
    static void PaintHueStrip(engine::Texture& texture);
    // A ramp from `from` at the left to `to` at the right, the same in every row.
    static void PaintRamp(engine::Texture& texture, engine::Color from, engine::Color to);
};

} // namespace ui
