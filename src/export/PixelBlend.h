#pragma once

#include "engine/math/Color.h"

#include <cstddef>

// The per-pixel arithmetic of the avatar export, as streaming loops over contiguous colour runs.
// TransparencyCapture clips a part against the canvas and hands each visible row here; nothing else
// calls it. The loops are branch-free so that the compiler vectorises them (this file is built with
// -O3, see src/CMakeLists.txt).
class PixelBlend {
public:
    // Multiplies every channel of `count` pixels, alpha included, by `color`.
    static void Multiply(engine::Color* pixels, std::size_t count, engine::Color color);

    // Blends `count` part pixels onto as many canvas pixels, in place. An empty canvas pixel (alpha
    // exactly 0) takes the part pixel as it is; any other moves towards the part by the part's alpha
    // limited to 0..1, all four channels, and then adds the part's alpha to its own, so the alpha may
    // pass 1 (it saturates when the canvas becomes a texture).
    static void BlendRow(engine::Color* canvas, const engine::Color* part, std::size_t count);

    // BlendRow of the part pixels multiplied by `tint`, without changing the part: the same result as
    // Multiply followed by BlendRow in one pass over the memory.
    static void BlendRowTinted(engine::Color* canvas, const engine::Color* part, std::size_t count, engine::Color tint);
};
