/*
 * Checks encoding, decoding, resizing and thumbnails of PNG and JPEG pictures, with RGBA8 as the
 * common pixel form. Input comes from the codec's own encoders, from libspng fixtures and from
 * TurboJPEG directly, so that decoding also meets forms the codec's encoders are not asked for
 * here, such as palettes, interlacing and progressive frames. PNG results are compared byte for
 * byte, JPEG results within a small tolerance because the format is lossy. Bad picture data has to
 * end in ImageError and bad arguments mostly in std::invalid_argument; the damage tests cut or
 * alter encoded files byte by byte to hold the decoder to that.
 */
#include "engine/image/ImageCodec.h"
#include "engine/TestPictures.h"

#include <gtest/gtest.h>
#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

using namespace enginetest;

// Encodes at quality 90 with TurboJPEG itself, for grey and progressive files. The 0 after the
// width is the row pitch and means rows without padding.
Bytes TurboJpeg(const Bytes& pixels, int width, int height, int pixelFormat, int subsampling, int flags) {
    std::unique_ptr<void, decltype(&tjDestroy)> handle(tjInitCompress(), &tjDestroy);
    // A null buffer makes tjCompress2 allocate the output, which then has to be released with
    // tjFree; the bytes are copied out before that.
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    EXPECT_EQ(
        tjCompress2(handle.get(), pixels.data(), width, 0, height, pixelFormat, &jpeg, &size, subsampling, 90, flags),
        0);
    Bytes out(jpeg, jpeg + size);
    tjFree(jpeg);
    return out;
}

// The offset of the first start-of-frame marker; entropy data stuffs every 0xFF, so a match is a marker.
size_t FindJpegFrame(const Bytes& jpeg, uint8_t marker) {
    // The search starts behind the two bytes of the start-of-image marker. Without a match the
    // result is jpeg.size(), so callers test for presence by comparing with the size.
    for (size_t i = 2; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == marker)
            return i;
    return jpeg.size();
}

// Changes the size a JPEG claims and leaves its pixel data alone. Behind the marker (2 bytes), the
// segment length (2) and the sample precision (1) come height and width, high byte first: a width
// of 9000 is 0x2328 and is stored as 0x23, 0x28. The picture is taken by value, so the caller's
// bytes stay as they were.
Bytes WithJpegSize(Bytes jpeg, int width, int height) {
    size_t frame = FindJpegFrame(jpeg, 0xC0);
    EXPECT_LT(frame, jpeg.size());
    jpeg[frame + 5] = static_cast<uint8_t>(height >> 8);
    jpeg[frame + 6] = static_cast<uint8_t>(height);
    jpeg[frame + 7] = static_cast<uint8_t>(width >> 8);
    jpeg[frame + 8] = static_cast<uint8_t>(width);
    return jpeg;
}

// Red ramps along x, green along y and blue stays put: a picture JPEG keeps closely.
Bytes SmoothPattern(int width, int height) {
    Bytes rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The divisor is at least 1 so that a picture one pixel wide does not divide by zero.
            // At width 64 the last column gives 63 * 255 / 63 = 255.
            rgba.push_back(static_cast<uint8_t>(x * 255 / std::max(width - 1, 1)));
            rgba.push_back(static_cast<uint8_t>(y * 255 / std::max(height - 1, 1)));
            rgba.push_back(100);
            rgba.push_back(255);
        }
    return rgba;
}

// The largest gap between two bytes at the same position, alpha included. The bytes are promoted
// to int before the subtraction, so a negative difference does not wrap.
int LargestDifference(const Bytes& a, const Bytes& b) {
    EXPECT_EQ(a.size(), b.size());
    int largest = 0;
    // A size mismatch has been reported by now but does not stop the test, so the loop keeps to
    // the shorter of the two.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

bool Contains(const Bytes& data, std::string_view text) {
    return std::search(data.begin(), data.end(), text.begin(), text.end()) != data.end();
}

TEST(ImageCodecPng, RoundTripKeepsPixelsAndWritesOnlyTheAskedChannels) {
    // The pattern goes into both encodings unchanged; without alpha the decoded picture has to
    // come back with alpha 255 and its colours untouched.
    const Bytes rgba = TestPattern(7, 5);
    struct Case {
        bool keepAlpha;
        uint8_t colorType;
        Bytes decoded;
    } cases[] = {
        {true, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA, rgba},
        {false, SPNG_COLOR_TYPE_TRUECOLOR, WithOpaqueAlpha(rgba)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepAlpha ? "with alpha" : "RGB");
        Bytes png = ImageCodec::EncodePng(rgba, 7, 5, c.keepAlpha);
        spng_ihdr ihdr = ReadPngHeader(png);
        EXPECT_EQ(ihdr.color_type, c.colorType);
        EXPECT_EQ(ihdr.bit_depth, 8);
        ImageCodec::Picture picture = ImageCodec::Decode(png);
        EXPECT_EQ(picture.width, 7);
        EXPECT_EQ(picture.height, 5);
        EXPECT_EQ(picture.rgba, c.decoded);
        EXPECT_EQ(ImageCodec::EncodePng(rgba, 7, 5, c.keepAlpha), png) << "the same pixels give the same file";
        // A tIME chunk holds a modification time, which would make the file depend on when it was
        // written.
        EXPECT_FALSE(Contains(png, "tIME"));
    }
}

TEST(ImageCodecPng, DecodesEveryColourTypeAndBitDepthToRgba8) {
    const std::vector<spng_plte_entry> palette = {
        {10, 20, 30, 0}, {40, 50, 60, 0}, {70, 80, 90, 0}, {200, 210, 220, 0}};
    // A transparent key makes pixels of exactly that colour fully transparent: in the grey fixture
    // 200 gets alpha 0 while 7 stays opaque.
    spng_trns greyKey{};
    greyKey.gray = 200;
    spng_trns rgbKey{};
    rgbKey.red = 1;
    rgbKey.green = 2;
    rgbKey.blue = 3;
    spng_trns paletteAlpha{};
    paletteAlpha.n_type3_entries = 2; // entries past these stay opaque
    paletteAlpha.type3_alpha[0] = 0;
    paletteAlpha.type3_alpha[1] = 128;
    // A fixture lists colour type, bit depth, width, height, packed samples, palette, transparency
    // and interlacing. Samples below 8 bits are packed from the high bits down and grey is
    // stretched to 0..255: 0x3C holds 3 and 12, which become 3 * 17 = 51 and 12 * 17 = 204. Of 16
    // bits the high byte is expected, so 0x1234 gives 0x12 = 18. Palette samples are indices and
    // are not stretched: 0x21 picks entry 2, then entry 1.
    struct Case {
        const char* name;
        PngFixture fixture;
        Bytes expected;
    } cases[] = {
        {"grey 1-bit", {0, 1, 2, 1, {0b0100'0000}}, {0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey 2-bit",
         {0, 2, 4, 1, {0b00'01'10'11}},
         {0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}},
        {"grey 4-bit", {0, 4, 2, 1, {0x3C}}, {51, 51, 51, 255, 204, 204, 204, 255}},
        {"grey 8-bit", {0, 8, 2, 1, {7, 200}}, {7, 7, 7, 255, 200, 200, 200, 255}},
        {"grey 16-bit", {0, 16, 2, 1, {0x12, 0x34, 0xFE, 0xDC}}, {18, 18, 18, 255, 254, 254, 254, 255}},
        {"grey 8-bit with a transparent key", {0, 8, 2, 1, {7, 200}, {}, greyKey}, {7, 7, 7, 255, 200, 200, 200, 0}},
        {"grey and alpha 8-bit", {4, 8, 2, 1, {10, 20, 30, 255}}, {10, 10, 10, 20, 30, 30, 30, 255}},
        {"grey and alpha 16-bit", {4, 16, 1, 1, {0x80, 0x00, 0x40, 0x00}}, {128, 128, 128, 64}},
        {"RGB 8-bit", {2, 8, 2, 1, {1, 2, 3, 4, 5, 6}}, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"RGB 16-bit", {2, 16, 1, 1, {0xFF, 0xFF, 0x00, 0x00, 0x80, 0x00}}, {255, 0, 128, 255}},
        {"RGB 8-bit with a transparent key", {2, 8, 2, 1, {1, 2, 3, 4, 5, 6}, {}, rgbKey}, {1, 2, 3, 0, 4, 5, 6, 255}},
        {"RGBA 8-bit", {6, 8, 2, 1, {1, 2, 3, 0, 5, 6, 7, 8}}, {1, 2, 3, 0, 5, 6, 7, 8}},
        {"RGBA 16-bit", {6, 16, 1, 1, {0x10, 0, 0x20, 0, 0x30, 0, 0x40, 0}}, {16, 32, 48, 64}},
        {"palette 1-bit", {3, 1, 2, 1, {0b0100'0000}, palette}, {10, 20, 30, 255, 40, 50, 60, 255}},
        {"palette 2-bit", {3, 2, 2, 1, {0b11'10'0000}, palette}, {200, 210, 220, 255, 70, 80, 90, 255}},
        {"palette 4-bit", {3, 4, 2, 1, {0x21}, palette}, {70, 80, 90, 255, 40, 50, 60, 255}},
        {"palette 8-bit with alpha",
         {3, 8, 3, 1, {0, 1, 3}, palette, paletteAlpha},
         {10, 20, 30, 0, 40, 50, 60, 128, 200, 210, 220, 255}},
        {"interlaced RGBA 8-bit", {6, 8, 3, 3, TestPattern(3, 3), {}, {}, true}, TestPattern(3, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCodec::Picture picture = ImageCodec::Decode(EncodeFixture(c.fixture));
        EXPECT_EQ(picture.width, static_cast<int>(c.fixture.width));
        EXPECT_EQ(picture.height, static_cast<int>(c.fixture.height));
        EXPECT_EQ(picture.rgba, c.expected);
    }
}

TEST(ImageCodecJpeg, RoundTripStaysCloseAndIsBaselineWithoutAlpha) {
    Bytes rgba = SmoothPattern(64, 48);
    Bytes withAlpha = rgba;
    // Offset 3 is the first pixel's alpha, and a step of 8 bytes reaches the alpha of every second
    // pixel.
    for (size_t i = 3; i < withAlpha.size(); i += 8)
        withAlpha[i] = 0; // alpha is dropped, not blended into the colour
    Bytes jpeg = ImageCodec::EncodeJpeg(withAlpha, 64, 48, 95);
    EXPECT_LT(FindJpegFrame(jpeg, 0xC0), jpeg.size()) << "a baseline frame";
    EXPECT_EQ(FindJpegFrame(jpeg, 0xC2), jpeg.size()) << "no progressive frame";
    ImageCodec::Picture picture = ImageCodec::Decode(jpeg);
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
    // Compared with the opaque picture rather than the encoder's input, so alpha that survived or
    // darkened the colours would exceed the tolerance.
    EXPECT_LE(LargestDifference(picture.rgba, rgba), 6);
    EXPECT_LT(ImageCodec::EncodeJpeg(rgba, 64, 48, 10).size(), jpeg.size()) << "quality reaches the encoder";
}

TEST(ImageCodecJpeg, DecodesGreyAndProgressiveFilesToOpaqueRgba8) {
    // Sixteen columns from 0 to 240 in steps of 16, the same in each of the 8 rows.
    Bytes grey(16 * 8);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<uint8_t>(i % 16 * 16);
    Bytes colour = SmoothPattern(16, 8);
    Bytes greyAsRgba;
    for (uint8_t value : grey)
        greyAsRgba.insert(greyAsRgba.end(), {value, value, value, 255});
    // The expected colour picture is the encoder's input itself, which is already opaque. It is
    // encoded as 4:4:4, without colour subsampling, which keeps the loss small enough for the
    // tolerance.
    struct Case {
        const char* name;
        Bytes jpeg;
        Bytes expected;
    } cases[] = {
        {"grey", TurboJpeg(grey, 16, 8, TJPF_GRAY, TJSAMP_GRAY, 0), greyAsRgba},
        {"progressive colour", TurboJpeg(colour, 16, 8, TJPF_RGBA, TJSAMP_444, TJFLAG_PROGRESSIVE), colour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCodec::Picture picture = ImageCodec::Decode(c.jpeg);
        EXPECT_EQ(picture.width, 16);
        EXPECT_EQ(picture.height, 8);
        EXPECT_LE(LargestDifference(picture.rgba, c.expected), 6);
    }
}

// Quality runs from 1 to 100, and the values just outside are tried. The 2 x 2 picture has 16
// bytes, where 3 x 2 needs 24 and 2 x 1 needs 8. An empty picture of size 0 x 0 has a matching
// byte count, so it is refused for its size, with ImageError instead.
TEST(ImageCodecEncode, RefusesBadArguments) {
    const Bytes rgba = TestPattern(2, 2);
    EXPECT_THROW(ImageCodec::EncodeJpeg(rgba, 2, 2, 0), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodeJpeg(rgba, 2, 2, 101), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodePng(rgba, 3, 2, true), std::invalid_argument) << "too few bytes";
    EXPECT_THROW(ImageCodec::EncodeJpeg(rgba, 2, 1, 90), std::invalid_argument) << "too many bytes";
    EXPECT_THROW(ImageCodec::EncodePng({}, 0, 0, true), ImageError);
    EXPECT_THROW(ImageCodec::EncodeJpeg({}, 0, 0, 90), ImageError);
}

// A picture's encoded bytes and the size a test expects of it.
struct PictureCase {
    const char* name;
    Bytes encoded;
    int width;
    int height;
};

// The full text of the refusal, so the tests also pin down that it names the picture's claimed
// size.
std::string LimitMessage(int width, int height) {
    return "The picture is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels; pictures up to 8192 x 8192 pixels and 64 MiB can be opened.";
}

// Expects the call to throw ImageError with exactly this message. An exception of another type is
// not caught here and fails the calling test.
template <typename Call> void ExpectImageError(Call call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no ImageError";
    } catch (const ImageError& error) {
        // The message is a std::string, so the text is compared and not the pointers.
        EXPECT_EQ(error.what(), message);
    }
}

TEST(ImageCodecLimits, RefusesOversizedHeadersBeforeDecodingAnyPixel) {
    const Bytes jpeg = ImageCodec::EncodeJpeg(TestPattern(16, 16), 16, 16, 90);
    // The 64 MiB count decoded RGBA8 bytes: 5000 x 5000 x 4 is 100,000,000, above 67,108,864,
    // although both sides are below 8192. At 4097 x 4096 a single extra column is enough.
    PictureCase cases[] = {
        {"PNG wider than 8192", BlackBitmapPng(9000, 10), 9000, 10},
        {"PNG higher than 8192", BlackBitmapPng(1, 8193), 1, 8193},
        {"PNG of more than 64 MiB", BlackBitmapPng(5000, 5000), 5000, 5000},
        {"PNG one column past 64 MiB", BlackBitmapPng(4097, 4096), 4097, 4096},
        {"JPEG wider than 8192", WithJpegSize(jpeg, 9000, 16), 9000, 16},
        {"JPEG of more than 64 MiB", WithJpegSize(jpeg, 5000, 5000), 5000, 5000},
    };
    // Not const, because the PNG files are cut down to their header in place.
    for (PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the pixel data a decoder that went on would fail with its own reason instead.
        if (c.encoded[0] == 0x89)
            c.encoded.resize(kPngHeaderBytes);
        ExpectImageError([&] { ImageCodec::ReadSize(c.encoded); }, LimitMessage(c.width, c.height));
        ExpectImageError([&] { ImageCodec::Decode(c.encoded); }, LimitMessage(c.width, c.height));
    }
}

// The limits themselves are allowed: 4096 x 4096 and 8192 x 2048 both hold 16,777,216 pixels,
// which at 4 bytes is exactly 64 MiB.
TEST(ImageCodecLimits, OpensPicturesUpToTheLimits) {
    struct Case {
        int width;
        int height;
    } cases[] = {{8192, 1}, {1, 8192}, {4096, 4096}, {8192, 2048}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        Bytes png = BlackBitmapPng(c.width, c.height);
        ImageCodec::Size size = ImageCodec::ReadSize(png);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        ImageCodec::Picture picture = ImageCodec::Decode(png);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        // Fatal on a mismatch, because the next check steps back four bytes from the end and needs
        // at least one pixel.
        ASSERT_EQ(picture.rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
        EXPECT_EQ(Bytes(picture.rgba.end() - 4, picture.rgba.end()), (Bytes{0, 0, 0, 255}));
    }
}

TEST(ImageCodecDamage, RefusesDataThatIsNoPicture) {
    // Supplies a genuine signature: its first 8 bytes are recognisable as PNG but have no header
    // behind them.
    const Bytes png = ImageCodec::EncodePng(TestPattern(4, 4), 4, 4, true);
    struct Case {
        const char* name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}},
        {"half a PNG signature", {0x89, 'P', 'N', 'G'}},
        {"a PNG signature alone", Bytes(png.begin(), png.begin() + 8)},
        {"a JPEG start marker alone", {0xFF, 0xD8, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(ImageCodec::ReadSize(c.data), ImageError);
        EXPECT_THROW(ImageCodec::Decode(c.data), ImageError);
    }
}

// A cut file either throws or, when only what follows the pixel data is missing, gives the whole picture:
// PNG pixel data carries its own checksum inside the last IDAT, so that chunk's CRC and the IEND chunk
// (16 bytes) are not needed to trust it; a JPEG only loses its end marker (2 bytes).
TEST(ImageCodecDamage, TruncatedFilesThrowUnlessThePixelDataIsWhole) {
    const Bytes rgba = TestPattern(12, 10);
    struct Case {
        const char* name;
        Bytes file;
        size_t trailerBytes;
    } cases[] = {
        {"PNG", ImageCodec::EncodePng(rgba, 12, 10, true), 16},
        {"interlaced PNG", EncodeFixture({6, 8, 12, 10, rgba, {}, {}, true}), 16},
        {"JPEG", ImageCodec::EncodeJpeg(rgba, 12, 10, 90), 2},
        {"progressive JPEG", TurboJpeg(rgba, 12, 10, TJPF_RGBA, TJSAMP_420, TJFLAG_PROGRESSIVE), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The uncut file's own decoding is the reference, since a JPEG does not give back the
        // pixels it was made from.
        const Bytes whole = ImageCodec::Decode(c.file).rgba;
        for (size_t length = 0; length < c.file.size(); ++length) {
            Bytes cut(c.file.begin(), c.file.begin() + static_cast<ptrdiff_t>(length));
            // For a PNG of 100 bytes the lengths 0 to 83 have to throw, while 84 to 99 have lost
            // nothing but the trailer.
            if (length < c.file.size() - c.trailerBytes) {
                EXPECT_THROW(ImageCodec::Decode(cut), ImageError) << "cut to " << length << " bytes";
            } else {
                // Either outcome is accepted here, so the handler is empty; what is ruled out is a
                // picture with wrong pixels.
                try {
                    EXPECT_EQ(ImageCodec::Decode(cut).rgba, whole) << "cut to " << length << " bytes";
                } catch (const ImageError&) {
                }
            }
        }
    }
}

TEST(ImageCodecDamage, DamagedBytesThrowOrDecodeToTheClaimedSize) {
    const Bytes rgba = TestPattern(12, 10);
    struct Case {
        const char* name;
        Bytes file;
    } cases[] = {
        {"PNG", ImageCodec::EncodePng(rgba, 12, 10, true)},
        {"JPEG", ImageCodec::EncodeJpeg(rgba, 12, 10, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t position = 0; position < c.file.size(); ++position) {
            // Flips the lowest bit, the highest bit or the whole byte, each on a fresh copy so
            // that damage does not add up.
            for (uint8_t flip : {0x01, 0x80, 0xFF}) {
                Bytes damaged = c.file;
                damaged[position] ^= flip;
                try {
                    ImageCodec::Picture picture = ImageCodec::Decode(damaged);
                    // The damage may have hit the size fields, so the pixels are held to the size
                    // the picture reports and not to 12 x 10.
                    EXPECT_EQ(picture.rgba.size(), static_cast<size_t>(picture.width) * picture.height * 4);
                } catch (const ImageError& error) {
                    // A longer text than this shows that the error carries a reason and is not
                    // blank.
                    EXPECT_GT(std::string(error.what()).size(), 10u);
                }
            }
        }
    }
}

TEST(ImageCodecDamage, ErrorsGiveTheDecodersReason) {
    const Bytes png = ImageCodec::EncodePng(TestPattern(4, 4), 4, 4, true);
    const Bytes jpeg = ImageCodec::EncodeJpeg(SmoothPattern(16, 16), 16, 16, 90);
    // The positions follow from the layouts. In a PNG, 8 signature bytes, 8 of chunk length and
    // type and 13 of header data put the header's checksum at offset 29. From the end, 12 bytes of
    // IEND and 4 of CRC are skipped to reach the last byte of the pixel data's own checksum. In a
    // JPEG, offset 3 is the code of the marker after the start, and size - 5 lies just before the
    // end marker.
    struct Case {
        const char* name;
        Bytes file;
        size_t position;
        std::string reason;
    } cases[] = {
        {"PNG header checksum", png, 29, spng_strerror(SPNG_ECHUNK_CRC)},
        {"PNG pixel data checksum", png, png.size() - 12 - 5, spng_strerror(SPNG_EIDAT_STREAM)},
        {"JPEG marker", jpeg, 3, "marker"},
        {"JPEG entropy data", jpeg, jpeg.size() - 5, "Corrupt JPEG data"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // XOR with a nonzero value is sure to change the byte, whatever it was.
        c.file[c.position] ^= 0x55;
        try {
            ImageCodec::Decode(c.file);
            ADD_FAILURE() << "no ImageError";
        } catch (const ImageError& error) {
            // Looks for the reason inside the message, so the wording around it is free to change.
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
        }
    }
}

// Grey levels, one per pixel, as RGBA8 with the level in every channel.
Bytes GreyGrid(std::initializer_list<uint8_t> levels) {
    Bytes rgba;
    for (uint8_t level : levels)
        rgba.insert(rgba.end(), {level, level, level, level});
    return rgba;
}

// An output pixel's centre maps to (target + 0.5) * source / output - 0.5, clamped to the source.
// From 2 to 4 pixels the positions are -0.25, 0.25, 0.75 and 1.25, clamped to 0 and 1 at the ends;
// with 255 in the last corner, output (1, 1) is 0.25 * 0.25 * 255 = 15.9, so 16. From 3 to 5 the
// second position is 0.4, which gives 40 between 0 and 100.
TEST(ImageCodecResize, SamplesPixelCentresOnSmallGrids) {
    struct Case {
        const char* name;
        int width, height;
        Bytes source;
        int newWidth, newHeight;
        Bytes expected;
    } cases[] = {
        {"2x2 to 4x4: edges clamp, the inside blends in quarters", 2, 2, GreyGrid({0, 0, 0, 255}), 4, 4,
         GreyGrid({0, 0, 0, 0, 0, 16, 48, 64, 0, 48, 143, 191, 0, 64, 191, 255})},
        {"4x4 to 2x2: each output averages a 2x2 block, halves round up", 4, 4,
         GreyGrid({0, 10, 100, 110, 20, 30, 120, 132, 200, 210, 50, 60, 220, 230, 70, 80}), 2, 2,
         GreyGrid({15, 116, 215, 65})},
        {"1x3 to 1x6", 1, 3, GreyGrid({0, 100, 200}), 1, 6, GreyGrid({0, 25, 75, 125, 175, 200})},
        {"4x1 to 1x1: the centre falls between the middle pixels", 4, 1, GreyGrid({0, 40, 80, 255}), 1, 1,
         GreyGrid({60})},
        {"3x1 to 5x1: weights that are not powers of two", 3, 1, GreyGrid({0, 100, 250}), 5, 1,
         GreyGrid({0, 40, 100, 190, 250})},
        {"1x1 to 3x2", 1, 1, GreyGrid({77}), 3, 2, GreyGrid({77, 77, 77, 77, 77, 77})},
        {"same size copies", 3, 1, GreyGrid({1, 2, 3}), 3, 1, GreyGrid({1, 2, 3})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ImageCodec::ResizeBilinear(c.source, c.width, c.height, c.newWidth, c.newHeight), c.expected);
    }
}

// Blending equal values has to return them exactly, so weights that do not add up to one, or a
// rounding drift, would show. The sizes include shrinking one side while enlarging the other, and
// sides of a single pixel.
TEST(ImageCodecResize, UniformPictureStaysUniformInEveryChannel) {
    struct Case {
        int width, height, newWidth, newHeight;
    } cases[] = {{7, 5, 3, 11}, {1, 9, 13, 1}, {40, 30, 8, 6}, {5, 5, 1024, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " to " + std::to_string(c.newWidth) +
                     "x" + std::to_string(c.newHeight));
        Bytes source;
        for (int i = 0; i < c.width * c.height; ++i)
            source.insert(source.end(), {10, 200, 30, 128});
        Bytes resized = ImageCodec::ResizeBilinear(source, c.width, c.height, c.newWidth, c.newHeight);
        Bytes expected;
        for (int i = 0; i < c.newWidth * c.newHeight; ++i)
            expected.insert(expected.end(), {10, 200, 30, 128});
        EXPECT_EQ(resized, expected);
    }
}

// Red ramps along x and green along y, so each output pixel shows where its centre was sampled.
TEST(ImageCodecResize, FollowsTheCentreMappingAtAnyRatio) {
    // Sized so that the ramps fit a byte: 50 * 5 = 250 and 36 * 7 = 252.
    const int width = 51, height = 37;
    Bytes source;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            source.insert(source.end(), {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 7), 0, 255});
    // The exact value expected on a ramp that rises by `step` per source pixel. Target 0 of 10
    // over 51 columns lies at 0.5 * 5.1 - 0.5 = 2.05, which for red is 10.25.
    auto sampled = [](int target, int sourceCount, int targetCount, double step) {
        double position = (target + 0.5) * sourceCount / targetCount - 0.5;
        return std::clamp(position, 0.0, sourceCount - 1.0) * step;
    };
    for (auto [newWidth, newHeight] : {std::pair{10, 10}, std::pair{17, 73}, std::pair{102, 5}}) {
        SCOPED_TRACE(std::to_string(newWidth) + "x" + std::to_string(newHeight));
        Bytes resized = ImageCodec::ResizeBilinear(source, width, height, newWidth, newHeight);
        for (int y = 0; y < newHeight; ++y) {
            for (int x = 0; x < newWidth; ++x) {
                const uint8_t* pixel = &resized[(static_cast<size_t>(y) * newWidth + x) * 4];
                // Rounding to a byte costs up to 0.5; the remaining 0.01 leaves room for small
                // errors in the weights.
                EXPECT_NEAR(pixel[0], sampled(x, width, newWidth, 5), 0.51) << x << ", " << y;
                EXPECT_NEAR(pixel[1], sampled(y, height, newHeight, 7), 0.51) << x << ", " << y;
            }
        }
    }
}

TEST(ImageCodecResize, RefusesEmptySizesAndMismatchedPixels) {
    // Four pixels fit a 2 x 2 source. The first three cases therefore fail on the target size, the
    // fourth on an empty source, and the last two on a source that needs 2 or 6 pixels.
    const Bytes pixels = GreyGrid({1, 2, 3, 4});
    struct Case {
        int width, height, newWidth, newHeight;
    } cases[] = {{2, 2, 0, 2}, {2, 2, 2, 0}, {2, 2, -1, 2}, {0, 0, 2, 2}, {2, 1, 2, 2}, {3, 2, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " to " + std::to_string(c.newWidth) +
                     "x" + std::to_string(c.newHeight));
        EXPECT_THROW(ImageCodec::ResizeBilinear(pixels, c.width, c.height, c.newWidth, c.newHeight),
                     std::invalid_argument);
    }
}

TEST(ImageCodecThumbnail, FitsTheLongerSideAndKeepsTheAspect) {
    // Width and height are those of the thumbnail here. The longer side becomes 256 and the other
    // follows: 480 * 256 / 640 = 192, and 300 * 256 / 3000 = 25.6 rounds to 26. A picture that
    // already fits is not enlarged, and a side that would shrink to nothing, as 1 * 256 / 8192
    // does, stays at 1.
    const PictureCase cases[] = {
        {"a landscape PNG", ImageCodec::EncodePng(TestPattern(640, 480), 640, 480, true), 256, 192},
        {"a small PNG keeps its size", ImageCodec::EncodePng(TestPattern(100, 50), 100, 50, true), 100, 50},
        {"a wide JPEG, decoded at a reduced scale", ImageCodec::EncodeJpeg(TestPattern(2000, 1000), 2000, 1000, 90),
         256, 128},
        {"a tall JPEG", ImageCodec::EncodeJpeg(TestPattern(300, 3000), 300, 3000, 90), 26, 256},
        {"a line a pixel wide", BlackBitmapPng(1, 8192), 1, 256},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageCodec::Picture thumbnail = ImageCodec::DecodeThumbnail(c.encoded, 256);
        EXPECT_EQ(thumbnail.width, c.width);
        EXPECT_EQ(thumbnail.height, c.height);
        EXPECT_EQ(thumbnail.rgba.size(), static_cast<size_t>(c.width) * c.height * 4);
    }
}

TEST(ImageCodecThumbnail, AveragesFineDetailInsteadOfAliasingIt) {
    // Black and white pixels in a checkerboard: any sampling without averaging shows black or white.
    constexpr int side = 1000;
    Bytes checkers(static_cast<size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            uint8_t* pixel = &checkers[(static_cast<size_t>(y) * side + x) * 4];
            // Neighbours along a row or a column differ, so an even average comes close to 127.5.
            pixel[0] = pixel[1] = pixel[2] = (x + y) % 2 ? 255 : 0;
            pixel[3] = 255;
        }
    ImageCodec::Picture thumbnail = ImageCodec::DecodeThumbnail(ImageCodec::EncodePng(checkers, side, side, true), 64);
    ASSERT_EQ(thumbnail.width, 64);
    // Reads the red channel of each pixel. An output pixel covers about 15.6 source pixels per
    // side, so the average stays close to the middle; the tolerance of 8 allows for uneven
    // coverage at the block edges.
    for (size_t i = 0; i < thumbnail.rgba.size(); i += 4)
        ASSERT_LE(std::abs(thumbnail.rgba[i] - 128), 8) << "pixel " << i / 4;
}

TEST(ImageCodecThumbnail, RefusesWhatDecodingRefuses) {
    Bytes jpeg = ImageCodec::EncodeJpeg(TestPattern(16, 16), 16, 16, 90);
    // The limit applies to the claimed source size, even though the thumbnail itself would be
    // small.
    ExpectImageError([&] { ImageCodec::DecodeThumbnail(WithJpegSize(jpeg, 9000, 16), 256); }, LimitMessage(9000, 16));
    ExpectImageError(
        [] {
            ImageCodec::DecodeThumbnail(Bytes{1, 2, 3, 4}, 256);
        },
        "The data is neither a PNG nor a JPEG picture.");
    // A side of 0 is a wrong argument and not a bad picture, hence the other exception type. The
    // JPEG is still whole, because WithJpegSize changed a copy.
    EXPECT_THROW(ImageCodec::DecodeThumbnail(jpeg, 0), std::invalid_argument);
}

} // namespace
} // namespace engine
