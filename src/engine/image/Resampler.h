#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Resizes a finished picture to another size for a person to keep: an area filter when it shrinks (each
// new pixel the average of the source area it covers, so a half or a quarter averages whole 2 x 2 or
// 4 x 4 blocks and fine lines do not alias) and a Catmull-Rom cubic when it grows (sharp edges without
// the blocks of a nearest pixel or the blur of a bilinear step). Both weigh each colour by its alpha, so
// that the colour hidden under a transparent pixel never bleeds into the edge beside it. The export uses
// it for the sizes other than 1024; the bilinear resize stays for the small previews. Any thread.
class Resampler {
public:
    // RGBA8 pixels, top row first, width x height x 4 bytes, resized to newWidth x newHeight; the same
    // size gives the same bytes. Throws std::invalid_argument for a size below 1 or pixels of another
    // count.
    static std::vector<uint8_t> Resize(std::span<const uint8_t> rgba, int width, int height, int newWidth,
                                       int newHeight);
};

} // namespace engine
