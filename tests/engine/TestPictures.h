#pragma once

#include <gtest/gtest.h>
#include <spng.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace enginetest {

// Pictures for the image tests: PNG files written by spng as a real encoder writes them, and pixel
// patterns that show a swapped channel or a premultiplied alpha.
using Bytes = std::vector<uint8_t>;

// PNG fixtures are written with spng directly, in the file's own sample layout (16-bit samples big-endian,
// low bit depths packed), so that every colour type reaches the decoder as a real encoder produces it.
struct PngFixture {
    uint8_t colorType;
    uint8_t bitDepth;
    uint32_t width;
    uint32_t height;
    Bytes fileSamples;
    std::vector<spng_plte_entry> palette = {};
    std::optional<spng_trns> transparency = {};
    bool interlaced = false;
};

inline int AppendToBytes(spng_ctx*, void* user, void* data, size_t length) {
    auto* out = static_cast<Bytes*>(user);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + length);
    return 0;
}

using SpngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// An encoder context that streams into `out` and has written nothing yet.
inline SpngContext StartPng(const PngFixture& fixture, Bytes& out) {
    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER), &spng_ctx_free);
    spng_set_png_stream(ctx.get(), &AppendToBytes, &out);
    const auto interlace = static_cast<uint8_t>(fixture.interlaced ? SPNG_INTERLACE_ADAM7 : SPNG_INTERLACE_NONE);
    spng_ihdr ihdr{fixture.width, fixture.height, fixture.bitDepth, fixture.colorType, 0, 0, interlace};
    EXPECT_EQ(spng_set_ihdr(ctx.get(), &ihdr), 0);
    if (!fixture.palette.empty()) {
        // A palette may hold no more entries than its bit depth can index.
        size_t entries = std::min(fixture.palette.size(), size_t{1} << fixture.bitDepth);
        spng_plte plte{};
        plte.n_entries = static_cast<uint32_t>(entries);
        std::copy_n(fixture.palette.begin(), entries, plte.entries);
        EXPECT_EQ(spng_set_plte(ctx.get(), &plte), 0);
    }
    if (fixture.transparency) {
        spng_trns trns = *fixture.transparency;
        EXPECT_EQ(spng_set_trns(ctx.get(), &trns), 0);
    }
    return ctx;
}

inline Bytes EncodeFixture(const PngFixture& fixture) {
    Bytes png;
    SpngContext ctx = StartPng(fixture, png);
    Bytes samples = fixture.fileSamples;
    int result = spng_encode_image(ctx.get(), samples.data(), samples.size(), SPNG_FMT_RAW, SPNG_ENCODE_FINALIZE);
    EXPECT_EQ(result, 0) << spng_strerror(result);
    return png;
}

// A valid, all-black 1-bit grey PNG of any size: it stays a few kilobytes even when its RGBA8 decoding
// would take hundreds of megabytes.
inline Bytes BlackBitmapPng(uint32_t width, uint32_t height) {
    Bytes png;
    SpngContext ctx = StartPng({SPNG_COLOR_TYPE_GRAYSCALE, 1, width, height, {}}, png);
    spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    Bytes row((width + 7) / 8, 0);
    int result = 0;
    for (uint32_t y = 0; y < height; ++y)
        result = spng_encode_row(ctx.get(), row.data(), row.size());
    EXPECT_EQ(result, SPNG_EOI);
    return png;
}

// The signature and IHDR chunk alone: a header that claims a size with no pixel data behind it.
constexpr size_t kPngHeaderBytes = 8 + 25;

inline spng_ihdr ReadPngHeader(const Bytes& png) {
    SpngContext ctx(spng_ctx_new(0), &spng_ctx_free);
    spng_set_png_buffer(ctx.get(), png.data(), png.size());
    spng_ihdr ihdr{};
    EXPECT_EQ(spng_get_ihdr(ctx.get(), &ihdr), 0);
    return ihdr;
}

// A picture whose every channel varies differently and whose alpha covers 0 under non-black colour, so
// that a swapped channel or a premultiplied alpha shows.
inline Bytes TestPattern(int width, int height) {
    Bytes rgba;
    // One channel at a time: GCC's -O3 sees a false overflow in inserting a list of four.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            rgba.push_back(static_cast<uint8_t>(x * 255 / std::max(width - 1, 1)));
            rgba.push_back(static_cast<uint8_t>(y * 255 / std::max(height - 1, 1)));
            rgba.push_back(static_cast<uint8_t>((x * 7 + y * 13) % 256));
            rgba.push_back(static_cast<uint8_t>((x + y) % 4 == 0 ? 0 : (x * 31 + y) % 256));
        }
    return rgba;
}

inline Bytes WithOpaqueAlpha(Bytes rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return rgba;
}

} // namespace enginetest
