// Textures: pictures loaded and encoded through the image codec, and float pixel reads and writes, also on
// textures wide enough for the four-pixel conversion steps and with a remainder: every byte value and every
// saturation case must come out as the one-pixel conversion gives.

#include "engine/image/Texture.h"

#include "engine/TestPictures.h"
#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

using engine::Color;
using engine::Texture;

TEST(TexturePixels, EveryByteReadsAsItsQuotientBy255AtEveryWidth) {
    // Widths below four use no full step of four pixels, 4 and 8 leave no remainder, and 5, 9 and
    // 67 have both; 67 is sixteen steps and three pixels over.
    for (int width : {1, 3, 4, 5, 8, 9, 67}) {
        const int height = 7;
        Texture texture(width, height);
        std::vector<uint8_t> bytes(size_t(width) * height * 4);
        // As 37 is odd, each run of 256 bytes holds every value once. Without the added i / 256, a
        // channel would meet the same 64 values in each run; with it, four runs bring all 256
        // values to each channel. Only width 67, with 1876 bytes, is large enough for that.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 37 + i / 256);
        texture.SetBytes(bytes);
        std::vector<Color> pixels = texture.GetPixels();
        ASSERT_EQ(pixels.size(), size_t(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Bytes are stored from the top row down while float pixels count from the bottom,
                // so pixel row 0 is compared with stored row 6.
                const uint8_t* b = &bytes[(size_t(height - 1 - y) * width + x) * 4];
                ASSERT_EQ(pixels[size_t(y) * width + x], Color::FromBytes(b[0], b[1], b[2], b[3]))
                    << "width " << width << ", pixel " << x << ", " << y;
            }
        }
    }
}

TEST(TexturePixels, WritesSaturateAndRoundAsOneChannelDoesAtEveryWidth) {
    // The list holds both signs of zero, the halfway case 127.5 / 255, values just beside 1, and
    // 1e30, which no integer type of 32 bits can hold, so it has to be clamped before it is
    // converted.
    const float values[] = {-1000, -0.5f, -0.0f, 0, 0.001f, 0.2f, 0.5f, 127.5f / 255, 0.999f, 1, 1.0001f, 2, 1e30f};
    const size_t count = std::size(values);
    for (int width : {1, 3, 4, 5, 8, 9, 67}) {
        const int height = 3;
        Texture texture(width, height);
        std::vector<Color> pixels(size_t(width) * height);
        // The offsets 3, 7 and 11 give the four channels of a pixel different values. The 13
        // values and the steps of four share no divisor, so 52 pixels bring each value to each
        // channel at each place within a step.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = {values[i % count], values[(i + 3) % count], values[(i + 7) % count], values[(i + 11) % count]};
        texture.SetPixels(pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Color& c = pixels[size_t(y) * width + x];
                const uint8_t* b = &texture.Bytes()[(size_t(height - 1 - y) * width + x) * 4];
                const uint8_t expected[] = {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b),
                                            Color::ToByte(c.a)};
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(b[k], expected[k]) << "width " << width << ", pixel " << x << ", " << y;
            }
        }
    }
    // The loop only compares the texture with ToByte, so these fixed numbers pin down ToByte
    // itself: 0.2 * 255 is 51, and 0.5 * 255 = 127.5 rounds up to 128.
    EXPECT_EQ(Color::ToByte(0.2f), 51);
    EXPECT_EQ(Color::ToByte(0.5f), 128);
    EXPECT_EQ(Color::ToByte(-0.5f), 0);
    EXPECT_EQ(Color::ToByte(1.5f), 255);
}

namespace engine {
namespace {

using namespace enginetest;

// Copies the pixels, so that a result can be compared as a whole with a pattern and does not
// change with the texture.
Bytes TextureBytes(const Texture& texture) { return {texture.Bytes().begin(), texture.Bytes().end()}; }

TEST(TextureCodec, LoadImageReplacesSizeAndPixels) {
    // The size and the format both differ from the picture's, and the alpha must still arrive
    // unchanged although the texture began as RGB24.
    Texture texture(2, 2, TextureFormat::RGB24);
    uint64_t revision = texture.Revision();
    const Bytes rgba = TestPattern(5, 3);
    texture.LoadImage(ImageCodec::EncodePng(rgba, 5, 3, true));
    EXPECT_EQ(texture.Width(), 5);
    EXPECT_EQ(texture.Height(), 3);
    EXPECT_EQ(TextureBytes(texture), rgba);
    EXPECT_GT(texture.Revision(), revision) << "the backend uploads the new pixels";
}

TEST(TextureCodec, FailedLoadImageLeavesTheTextureAsItWas) {
    Bytes png = ImageCodec::EncodePng(TestPattern(4, 4), 4, 4, true);
    // At 9000 x 10 the picture would decode to just 360,000 bytes, so it is the width that goes
    // over, not the memory needed.
    Bytes oversized = BlackBitmapPng(9000, 10);
    struct Case {
        const char* name;
        Bytes data;
    } cases[] = {
        {"not a picture", {'h', 'e', 'l', 'l', 'o'}},
        {"truncated PNG", Bytes(png.begin(), png.end() - 20)},
        {"over the limits", oversized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture texture(3, 2, TextureFormat::RGB24);
        texture.SetBytes(TestPattern(3, 2));
        uint64_t revision = texture.Revision();
        EXPECT_THROW(texture.LoadImage(c.data), ImageError);
        EXPECT_EQ(texture.Width(), 3);
        EXPECT_EQ(texture.Height(), 2);
        EXPECT_EQ(texture.Format(), TextureFormat::RGB24);
        EXPECT_EQ(TextureBytes(texture), TestPattern(3, 2));
        // A raised revision would announce new pixels although none were taken over.
        EXPECT_EQ(texture.Revision(), revision);
    }
}

TEST(TextureCodec, EncodeToPngKeepsAlphaUnlessTheFormatIsRgb24) {
    struct Case {
        TextureFormat format;
        uint8_t colorType;
    } cases[] = {
        {TextureFormat::RGBA32, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA},
        {TextureFormat::ARGB32, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA},
        {TextureFormat::RGB24, SPNG_COLOR_TYPE_TRUECOLOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        Texture texture(3, 2, c.format);
        texture.SetBytes(TestPattern(3, 2));
        Bytes png = texture.EncodeToPNG();
        EXPECT_EQ(ReadPngHeader(png).color_type, c.colorType);
        // An RGB24 file carries no alpha, so decoding fills in 255 where the pattern had other
        // values.
        Bytes expected = c.format == TextureFormat::RGB24 ? WithOpaqueAlpha(TestPattern(3, 2)) : TestPattern(3, 2);
        EXPECT_EQ(ImageCodec::Decode(png).rgba, expected);
    }
}

TEST(TextureCodec, EncodeToJpgKeepsTheSize) {
    Texture texture(9, 4);
    // JPEG is lossy, so the pixels are not compared. Neither side is a multiple of the 8-pixel
    // block, so padding that leaked into the size would show.
    ImageCodec::Picture picture = ImageCodec::Decode(texture.EncodeToJPG());
    EXPECT_EQ(picture.width, 9);
    EXPECT_EQ(picture.height, 4);
}

TEST(TextureCodec, FloatPixelsCountRowsFromTheBottom) {
    Texture texture(2, 2);
    // Stored top row first: red, green above blue, white.
    texture.SetBytes(Bytes{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    std::vector<Color> pixels = texture.GetPixels();
    ASSERT_EQ(pixels.size(), 4u);
    EXPECT_EQ(pixels[0], Color(0, 0, 1, 1));
    EXPECT_EQ(pixels[1], Color(1, 1, 1, 1));
    EXPECT_EQ(pixels[2], Color(1, 0, 0, 1));
    EXPECT_EQ(pixels[3], Color(0, 1, 0, 1));
    // The arguments are x and y with y counted from the bottom, so this is the top right pixel,
    // the same as index 1 * 2 + 1 = 3 above.
    EXPECT_EQ(texture.GetPixel(1, 1), Color(0, 1, 0, 1));
}

TEST(TextureCodec, SetPixelsSaturatesAndWritesFromTheBottomRow) {
    Texture texture(2, 2);
    const Color colors[] = {{-0.5f, 1.5f, 0.5f, 2}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0.2f, -3, 7, 1}};
    texture.SetPixels(colors);
    // The last two colours form the top row and come first: white, then 0.2, -3, 7, 1 as 51, 0,
    // 255, 255. The first colour follows as 0, 255, 128, 255.
    EXPECT_EQ(TextureBytes(texture), (Bytes{255, 255, 255, 255, 51, 0, 255, 255, 0, 255, 128, 255, 0, 0, 0, 0}));
    // Three colours for four pixels are refused, not written in part.
    EXPECT_THROW(texture.SetPixels(std::span(colors, 3)), std::invalid_argument);
}

TEST(TextureCodec, FromFileReadsSizeFirstAndPixelsWhenNeeded) {
    std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "texture-codec";
    std::filesystem::create_directories(folder);
    const Bytes rgba = TestPattern(6, 4);
    Bytes png = ImageCodec::EncodePng(rgba, 6, 4, true);
    struct Case {
        const char* name;
        Bytes file;
        int width, height;
        Bytes pixels;
    } cases[] = {
        {"a PNG", png, 6, 4, rgba},
        {"a PNG cut after its header", Bytes(png.begin(), png.begin() + kPngHeaderBytes), 6, 4, {}},
        {"not a picture", {'n', 'o'}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::path file = folder / "picture.png";
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the texture opens it. Each case overwrites the file of the one before.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.file.data()), static_cast<std::streamsize>(c.file.size()));
        std::shared_ptr<Texture> texture = Texture::FromFile(file);
        // The size has to be checked before the bytes are read. For the cut PNG the header alone
        // gives 6 x 4; asking for the bytes then makes the texture decode, which fails and leaves
        // a size of zero, as the last check expects.
        EXPECT_EQ(texture->Width(), c.width);
        EXPECT_EQ(texture->Height(), c.height);
        EXPECT_EQ(TextureBytes(*texture), c.pixels);
        EXPECT_EQ(texture->Width() * texture->Height() * 4, static_cast<int>(c.pixels.size()))
            << "the size follows what could be decoded";
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine
