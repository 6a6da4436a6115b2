#pragma once

#include "engine/math/Color.h"

#include <cstdint>

namespace engine {

// The conversions between one row of RGBA8 bytes and one row of float pixels that every float pixel
// operation of a texture goes through, so that a caller reading a picture a row at a time (the
// renderer composing in bands) gets exactly the floats that Texture::GetPixels gives. Any thread.
class PixelRows {
public:
    // `count` pixels of 4 bytes into floats, each channel divided by 255 as Color::FromBytes does.
    static void ToColors(const uint8_t* rgba, Color* target, int count);
    // `count` float pixels into 4 bytes each, every channel saturated to 0..1 and rounded as
    // Color::ToByte does.
    static void ToBytes(const Color* source, uint8_t* rgba, int count);
};

} // namespace engine
