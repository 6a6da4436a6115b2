/*
 * Turns PNG and JPEG bytes into RGBA8 pixels and back, and resizes such pixels. Decoding picks the
 * codec by signature, reads the size from the header, checks it against the limits and only then
 * allocates and decodes. Thumbnails add a reduced JPEG scale, repeated halving and a final
 * bilinear step. Bad picture data and codec failures end in ImageError, while wrong arguments end
 * in std::invalid_argument. Each call creates its own codec context, held by a smart pointer so
 * that a throw releases it too.
 */
#include "engine/image/ImageCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <spng.h>
#include <turbojpeg.h>

namespace engine::ImageCodec {
namespace {

enum class Kind { Png, Jpeg };

constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};

// Ancillary chunks (text, colour profiles) are kept in memory while decoding; these bounds stop a
// hostile file from making the decoder hold far more than the picture itself.
constexpr size_t kMaxPngChunkBytes = 16u * 1024 * 1024;
constexpr size_t kMaxPngChunkCacheBytes = 32u * 1024 * 1024;

// The length is compared first so that std::equal does not read past the end of short data; empty
// input therefore matches neither signature.
bool StartsWith(std::span<const uint8_t> data, std::span<const uint8_t> prefix) {
    return data.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), data.begin());
}

Kind DetectKind(std::span<const uint8_t> encoded) {
    if (StartsWith(encoded, kPngSignature))
        return Kind::Png;
    if (StartsWith(encoded, kJpegSignature))
        return Kind::Jpeg;
    throw ImageError("The data is neither a PNG nor a JPEG picture.");
}

void CheckDecodeLimits(Size size) {
    // The product is taken in 64 bits, where even two sides of 2^31 - 1 fit. Both limits matter:
    // 4096 x 4096 is exactly 64 MiB and passes, while 8192 x 8192 keeps within the side limit but
    // needs 256 MiB and is refused.
    uint64_t decodedBytes = static_cast<uint64_t>(size.width) * static_cast<uint64_t>(size.height) * 4;
    if (size.width <= kMaxSide && size.height <= kMaxSide && decodedBytes <= kMaxDecodedBytes)
        return;
    throw ImageError("The picture is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                     " pixels; pictures up to " + std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide) +
                     " pixels and " + std::to_string(kMaxDecodedBytes / (1024 * 1024)) + " MiB can be opened.");
}

// Widening before multiplying keeps the product out of int range. With a height of 1 this is also
// the stride of a row, and with a row index as the height it is that row's offset.
size_t RgbaByteCount(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 4; }

// Encoders and the resize take raw RGBA8 from the engine, so a mismatch is a caller's mistake.
void CheckRgbaInput(std::span<const uint8_t> rgba, int width, int height) {
    // Negative sides are ruled out before the byte count, where the cast would turn them into huge
    // values. Zero sides with no pixels pass, so callers that cannot handle an empty picture test
    // for it themselves.
    if (width < 0 || height < 0 || rgba.size() != RgbaByteCount(width, height))
        throw std::invalid_argument("RGBA8 pixels must be exactly width x height x 4 bytes");
}

using SpngContext = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

SpngContext NewSpngContext(int flags) {
    SpngContext ctx(spng_ctx_new(flags), &spng_ctx_free);
    if (!ctx)
        throw ImageError("The PNG codec could not start: out of memory.");
    return ctx;
}

void CheckSpng(int result, const char* what) {
    if (result != 0)
        throw ImageError(std::string(what) + ": " + spng_strerror(result) + ".");
}

// spng reads from the caller's bytes while it decodes, so `encoded` must outlive the returned
// context. The chunk limits are set here, before any header is read, so that they cover every
// chunk.
SpngContext OpenPng(std::span<const uint8_t> encoded) {
    SpngContext ctx = NewSpngContext(0);
    CheckSpng(spng_set_png_buffer(ctx.get(), encoded.data(), encoded.size()), "The PNG cannot be read");
    CheckSpng(spng_set_chunk_limits(ctx.get(), kMaxPngChunkBytes, kMaxPngChunkCacheBytes), "The PNG cannot be read");
    return ctx;
}

Size ReadPngSize(spng_ctx* ctx) {
    spng_ihdr ihdr{};
    CheckSpng(spng_get_ihdr(ctx, &ihdr), "The PNG header is damaged");
    // spng has already refused sides of 0 or past 2^31 - 1, so both fit an int.
    return {static_cast<int>(ihdr.width), static_cast<int>(ihdr.height)};
}

Picture DecodePng(std::span<const uint8_t> encoded) {
    SpngContext ctx = OpenPng(encoded);
    Size size = ReadPngSize(ctx.get());
    CheckDecodeLimits(size);
    Picture picture{size.width, size.height, std::vector<uint8_t>(RgbaByteCount(size.width, size.height))};
    // The format asks for four 8-bit channels whatever the file's colour type and depth, which is
    // what the buffer was sized for; the flag applies the file's transparency chunk to the alpha.
    CheckSpng(spng_decode_image(ctx.get(), picture.rgba.data(), picture.rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS),
              "The PNG cannot be decoded");
    return picture;
}

// The write callback of spng: `user` is the vector given to spng_set_png_stream, and returning 0
// tells the encoder to go on.
int AppendToVector(spng_ctx*, void* user, void* bytes, size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(user);
    const auto* first = static_cast<const uint8_t*>(bytes);
    out->insert(out->end(), first, first + length);
    return 0;
}

using TurboJpegHandle = std::unique_ptr<void, decltype(&tjDestroy)>;

TurboJpegHandle NewTurboJpeg(tjhandle handle) {
    // Without a handle there is nowhere to keep an error of its own, so the message is asked for
    // with a null one.
    if (!handle)
        throw ImageError(std::string("The JPEG codec could not start: ") + tjGetErrorStr2(nullptr) + ".");
    return TurboJpegHandle(handle, &tjDestroy);
}

[[noreturn]] void ThrowJpegError(const TurboJpegHandle& handle, const char* what) {
    throw ImageError(std::string(what) + ": " + tjGetErrorStr2(handle.get()) + ".");
}

Size ReadJpegSize(const TurboJpegHandle& handle, std::span<const uint8_t> encoded) {
    int width = 0;
    int height = 0;
    // The header call fills these two as well; only the size is used.
    int subsampling = 0;
    int colorspace = 0;
    if (tjDecompressHeader3(handle.get(), encoded.data(), encoded.size(), &width, &height, &subsampling, &colorspace) !=
        0)
        ThrowJpegError(handle, "The JPEG header is damaged");
    // A file cut before its frame header reads as tables only, which the header call does not refuse.
    if (width <= 0 || height <= 0)
        throw ImageError("The JPEG header is damaged: it ends before the picture's size.");
    return {width, height};
}

// The smallest size the JPEG decoder can scale the picture to whose longer side is still `atLeast`
// pixels; the picture's own size when no scale is that small.
Size JpegScaledSize(Size size, int atLeast) {
    // A factor is taken when its longer side still reaches `atLeast` and it is narrower than the
    // best so far, so enlarging factors drop out. For 4000 x 3000 and 600, one eighth gives 500
    // and is too small, so one quarter wins with 1000 x 750.
    int count = 0;
    tjscalingfactor* factors = tjGetScalingFactors(&count);
    Size best = size;
    for (int i = 0; i < count; ++i) {
        Size scaled{TJSCALED(size.width, factors[i]), TJSCALED(size.height, factors[i])};
        if (std::max(scaled.width, scaled.height) >= atLeast && scaled.width < best.width)
            best = scaled;
    }
    return best;
}

// Decodes at the full size, or at a reduced one whose longer side is at least `atLeast` pixels (0: full).
Picture DecodeJpeg(std::span<const uint8_t> encoded, int atLeast = 0) {
    TurboJpegHandle handle = NewTurboJpeg(tjInitDecompress());
    Size full = ReadJpegSize(handle, encoded);
    CheckDecodeLimits(full);
    // The limits were checked on the full size, so a thumbnail accepts the same pictures as a full
    // decode. The reduced size comes from the decoder's own factors, so it can produce exactly
    // these dimensions.
    Size size = atLeast > 0 ? JpegScaledSize(full, atLeast) : full;
    Picture picture{size.width, size.height, std::vector<uint8_t>(RgbaByteCount(size.width, size.height))};
    // Warnings (a file cut short, damaged entropy data) would otherwise leave grey or garbled rows in a
    // picture that looks decoded; the scan limit refuses progressive files built to take minutes.
    if (tjDecompress2(handle.get(), encoded.data(), encoded.size(), picture.rgba.data(), size.width, 0, size.height,
                      TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        ThrowJpegError(handle, "The JPEG cannot be decoded");
    return picture;
}

// Where one destination sample falls between two source samples: the byte offsets of both and the
// weight of the second in 1/kWeightOne steps.
struct Tap {
    // Both are equal at the far edge, where there is no further sample to blend with.
    size_t first;
    size_t second;
    int32_t weight;
};

constexpr int kWeightBits = 11;
constexpr int32_t kWeightOne = 1 << kWeightBits;

// Maps destination sample centres onto the source, clamping at the edges; stride is the byte distance
// between neighbouring source samples.
std::vector<Tap> BilinearTaps(int sourceCount, int targetCount, size_t stride) {
    std::vector<Tap> taps(static_cast<size_t>(targetCount));
    // Shrinking 4 samples to 2 gives a scale of 2 and positions 0.5 and 2.5, so the taps blend
    // samples 0 with 1 and 2 with 3, each at weight 1024. Both counts must be positive;
    // ResizeBilinear checks that.
    double scale = static_cast<double>(sourceCount) / targetCount;
    for (int i = 0; i < targetCount; ++i) {
        // Enlarging puts the outer centres beyond the source: from 2 samples to 4, the first lands
        // at -0.25 and is held at 0.
        double position = std::clamp((i + 0.5) * scale - 0.5, 0.0, static_cast<double>(sourceCount - 1));
        int first = static_cast<int>(position);
        int second = std::min(first + 1, sourceCount - 1);
        // A fraction close to 1 can round up to kWeightOne itself; the first sample then simply
        // counts for nothing.
        auto weight = static_cast<int32_t>(std::lround((position - first) * kWeightOne));
        taps[static_cast<size_t>(i)] = {first * stride, second * stride, weight};
    }
    return taps;
}

// One destination row's worth of horizontally filtered samples, scaled by kWeightOne.
void FilterRow(const uint8_t* sourceRow, std::span<const Tap> columns, int32_t* out) {
    // The results stay unrounded, up to 255 x 2048, so that the only rounding happens once the
    // rows are blended.
    for (const Tap& column : columns) {
        const uint8_t* a = sourceRow + column.first;
        const uint8_t* b = sourceRow + column.second;
        for (int channel = 0; channel < 4; ++channel)
            out[channel] = a[channel] * (kWeightOne - column.weight) + b[channel] * column.weight;
        out += 4;
    }
}

// Averages each 2 x 2 block of pixels into one; an odd last column or row is dropped.
Picture Halve(const Picture& picture) {
    // A 5 x 3 picture becomes 2 x 1. A side of 1 would become 0, which the loop in DecodeThumbnail
    // rules out by halving only while the result still covers a target of at least 1.
    Picture half{picture.width / 2, picture.height / 2, {}};
    half.rgba.resize(RgbaByteCount(half.width, half.height));
    size_t stride = RgbaByteCount(picture.width, 1);
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        const uint8_t* upper = picture.rgba.data() + stride * static_cast<size_t>(2 * y);
        const uint8_t* lower = upper + stride;
        // Eight bytes are two RGBA pixels, the width of one block.
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8)
            for (int channel = 0; channel < 4; ++channel)
                *out++ = static_cast<uint8_t>(
                    (upper[channel] + upper[channel + 4] + lower[channel] + lower[channel + 4] + 2) / 4);
    }
    return half;
}

} // namespace

Size ReadSize(std::span<const uint8_t> encoded) {
    Size size;
    if (DetectKind(encoded) == Kind::Png) {
        SpngContext ctx = OpenPng(encoded);
        size = ReadPngSize(ctx.get());
    } else {
        // The temporary handle lives until the end of this statement, long enough for the header
        // to be read.
        size = ReadJpegSize(NewTurboJpeg(tjInitDecompress()), encoded);
    }
    CheckDecodeLimits(size);
    return size;
}

Picture Decode(std::span<const uint8_t> encoded) {
    return DetectKind(encoded) == Kind::Png ? DecodePng(encoded) : DecodeJpeg(encoded);
}

Picture DecodeThumbnail(std::span<const uint8_t> encoded, int maxSide) {
    if (maxSide <= 0)
        throw std::invalid_argument("a thumbnail needs a positive size");
    // For 4000 x 3000 and a `maxSide` of 600, a JPEG arrives here as 1000 x 750 and needs no
    // halving. A PNG arrives at full size and is halved to 2000 x 1500 and 1000 x 750; a further
    // halving would give 500, below the target of 600 x 450. Both end with the bilinear step.
    Picture picture = DetectKind(encoded) == Kind::Png ? DecodePng(encoded) : DecodeJpeg(encoded, maxSide);
    int longer = std::max(picture.width, picture.height);
    if (longer <= maxSide)
        return picture;
    double scale = static_cast<double>(maxSide) / longer;
    // A very long, thin picture could round its short side to 0: 5000 x 2 at a `maxSide` of 100
    // gives a height of 0.04, which is raised to 1.
    int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    while (picture.width / 2 >= width && picture.height / 2 >= height)
        picture = Halve(picture);
    // The resize needs the old size as arguments, so the width and height fields change only after
    // it.
    picture.rgba = ResizeBilinear(picture.rgba, picture.width, picture.height, width, height);
    picture.width = width;
    picture.height = height;
    return picture;
}

std::vector<uint8_t> EncodePng(std::span<const uint8_t> rgba, int width, int height, bool keepAlpha) {
    CheckRgbaInput(rgba, width, height);
    if (width == 0 || height == 0)
        throw ImageError("An empty picture cannot be saved as PNG.");
    SpngContext ctx = NewSpngContext(SPNG_CTX_ENCODER);
    std::vector<uint8_t> png;
    // The encoder hands over its output piece by piece during encoding, and AppendToVector
    // collects it in `png`.
    CheckSpng(spng_set_png_stream(ctx.get(), &AppendToVector, &png), "The PNG cannot be written");
    spng_ihdr ihdr{};
    ihdr.width = static_cast<uint32_t>(width);
    ihdr.height = static_cast<uint32_t>(height);
    ihdr.bit_depth = 8;
    ihdr.color_type = keepAlpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    CheckSpng(spng_set_ihdr(ctx.get(), &ihdr), "The PNG cannot be written");
    if (keepAlpha) {
        // Finalizing writes the closing chunk, without which the file would be incomplete.
        CheckSpng(spng_encode_image(ctx.get(), rgba.data(), rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE),
                  "The PNG cannot be written");
        return png;
    }
    // The encoder takes pixels in the file's own layout, so alpha is dropped one row at a time.
    CheckSpng(spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE),
              "The PNG cannot be written");
    std::vector<uint8_t> rgbRow(static_cast<size_t>(width) * 3);
    for (int y = 0; y < height; ++y) {
        const uint8_t* source = rgba.data() + RgbaByteCount(width, y);
        for (int x = 0; x < width; ++x)
            std::memcpy(&rgbRow[static_cast<size_t>(x) * 3], source + static_cast<size_t>(x) * 4, 3);
        int result = spng_encode_row(ctx.get(), rgbRow.data(), rgbRow.size());
        // spng reports the end of the image along with the last row, which is success there; on an
        // earlier row the same code counts as an error.
        if (result != 0 && !(result == SPNG_EOI && y == height - 1))
            CheckSpng(result, "The PNG cannot be written");
    }
    return png;
}

std::vector<uint8_t> EncodeJpeg(std::span<const uint8_t> rgba, int width, int height, int quality) {
    CheckRgbaInput(rgba, width, height);
    if (quality < 1 || quality > 100)
        throw std::invalid_argument("JPEG quality must be 1 to 100");
    if (width == 0 || height == 0)
        throw ImageError("An empty picture cannot be saved as JPEG.");
    TurboJpegHandle handle = NewTurboJpeg(tjInitCompress());
    // A null buffer makes the compressor allocate one of the size it needs, which must be released
    // with tjFree.
    unsigned char* jpeg = nullptr;
    unsigned long jpegSize = 0;
    int result = tjCompress2(handle.get(), rgba.data(), width, 0, height, TJPF_RGBA, &jpeg, &jpegSize, TJSAMP_420,
                             quality, TJFLAG_ACCURATEDCT);
    // Ownership is taken before the result is checked, so the buffer is freed on failure as well;
    // on success the return value copies the bytes first.
    std::unique_ptr<unsigned char, decltype(&tjFree)> owned(jpeg, &tjFree);
    if (result != 0)
        ThrowJpegError(handle, "The JPEG cannot be written");
    return {jpeg, jpeg + jpegSize};
}

std::vector<uint8_t> ResizeBilinear(std::span<const uint8_t> rgba, int width, int height, int newWidth, int newHeight) {
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0)
        throw std::invalid_argument("a bilinear resize needs positive sizes");
    CheckRgbaInput(rgba, width, height);
    size_t sourceStride = RgbaByteCount(width, 1);
    // Column taps step by one pixel of 4 bytes and row taps by a whole source row, so both serve
    // directly as byte offsets. They are worked out once, as every output row uses the same
    // columns.
    std::vector<Tap> columns = BilinearTaps(width, newWidth, 4);
    std::vector<Tap> rows = BilinearTaps(height, newHeight, sourceStride);
    std::vector<uint8_t> out(RgbaByteCount(newWidth, newHeight));
    std::vector<int32_t> upper(RgbaByteCount(newWidth, 1));
    std::vector<int32_t> lower(upper.size());
    // Half of the 2^22 divisor, so that the shift below rounds to the nearest value instead of
    // down.
    constexpr int32_t kRounding = 1 << (2 * kWeightBits - 1);
    uint8_t* target = out.data();
    for (const Tap& row : rows) {
        FilterRow(rgba.data() + row.first, columns, upper.data());
        FilterRow(rgba.data() + row.second, columns, lower.data());
        // Blending 100 above with 200 below at a row weight of 512 gives 204800 x 1536 + 409600 x
        // 512 = 524288000, and the shift by 22 bits brings it back to 125.
        for (size_t i = 0; i < upper.size(); ++i)
            target[i] = static_cast<uint8_t>(
                (upper[i] * (kWeightOne - row.weight) + lower[i] * row.weight + kRounding) >> (2 * kWeightBits));
        target += upper.size();
    }
    return out;
}

} // namespace engine::ImageCodec
