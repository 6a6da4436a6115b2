// Float pixel reads and writes on textures wide enough for the four-pixel conversion steps and with a
// remainder: every byte value and every saturation case must come out as the one-pixel conversion gives.

#include "engine/image/Texture.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color;
using engine::Texture;

TEST(TexturePixels, EveryByteReadsAsItsQuotientBy255AtEveryWidth) {
    for (int width : {1, 3, 4, 5, 8, 9, 67}) {
        const int height = 7;
        Texture texture(width, height);
        std::vector<uint8_t> bytes(size_t(width) * height * 4);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 37 + i / 256);
        texture.SetBytes(bytes);
        std::vector<Color> pixels = texture.GetPixels();
        ASSERT_EQ(pixels.size(), size_t(width) * height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t* b = &bytes[(size_t(height - 1 - y) * width + x) * 4];
                ASSERT_EQ(pixels[size_t(y) * width + x], Color::FromBytes(b[0], b[1], b[2], b[3]))
                    << "width " << width << ", pixel " << x << ", " << y;
            }
        }
    }
}

TEST(TexturePixels, WritesSaturateAndRoundAsOneChannelDoesAtEveryWidth) {
    const float values[] = {-1000, -0.5f, -0.0f, 0, 0.001f, 0.2f, 0.5f, 127.5f / 255, 0.999f, 1, 1.0001f, 2, 1e30f};
    const size_t count = std::size(values);
    for (int width : {1, 3, 4, 5, 8, 9, 67}) {
        const int height = 3;
        Texture texture(width, height);
        std::vector<Color> pixels(size_t(width) * height);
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
    EXPECT_EQ(Color::ToByte(0.2f), 51);
    EXPECT_EQ(Color::ToByte(0.5f), 128);
    EXPECT_EQ(Color::ToByte(-0.5f), 0);
    EXPECT_EQ(Color::ToByte(1.5f), 255);
}
