#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A picture that cannot be decoded or encoded; the message says why, for the log.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// PNG and JPEG encoding and decoding, and bilinear resizing of RGBA8 pictures.
namespace ImageCodec {

// Decoding refuses pictures wider or higher than this, or with more than kMaxDecodedBytes of RGBA8
// pixels, before allocating them.
inline constexpr int kMaxSide = 8192;
inline constexpr uint64_t kMaxDecodedBytes = 64ull * 1024 * 1024;

struct Size {
    int width = 0;
    int height = 0;
};
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // top row first
};

// The size from the header of a PNG or JPEG; throws ImageError when it is neither or over the limits.
Size ReadSize(std::span<const uint8_t> encoded);
// Decodes a PNG or JPEG (by its signature) into RGBA8; throws ImageError.
Picture Decode(std::span<const uint8_t> encoded);
// Decodes a PNG or JPEG as Decode does, within the same limits, scaled down (its aspect kept) so that its
// longer side is at most `maxSide` pixels; a smaller picture keeps its size. A JPEG decodes straight at
// a reduced scale; the rest is averaged down by halves before the last bilinear step, so that fine
// detail does not alias. Throws ImageError, or std::invalid_argument for a size of 0 or less.
Picture DecodeThumbnail(std::span<const uint8_t> encoded, int maxSide);
// Encodes RGBA8 pixels as PNG, with alpha or (keepAlpha false) as 8-bit RGB.
std::vector<uint8_t> EncodePng(std::span<const uint8_t> rgba, int width, int height, bool keepAlpha);
// Encodes RGBA8 pixels as a baseline JPEG without alpha.
std::vector<uint8_t> EncodeJpeg(std::span<const uint8_t> rgba, int width, int height, int quality);
// Bilinear resize of RGBA8 pixels, sampling pixel centres; sizes must be positive.
std::vector<uint8_t> ResizeBilinear(std::span<const uint8_t> rgba, int width, int height, int newWidth, int newHeight);

} // namespace ImageCodec
} // namespace engine
