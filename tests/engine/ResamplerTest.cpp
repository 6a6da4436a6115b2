// The export's resize: shrinking by a half or a quarter averages whole blocks, weighing colours by alpha;
// growing keeps flat areas and the samples that fall on source pixels; the same size copies.

#include "engine/image/Resampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <vector>

using engine::Resampler;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes RandomPicture(int width, int height, uint32_t seed) {
    std::mt19937 random(seed);
    Bytes rgba(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < rgba.size(); ++i)
        // Every fourth byte an alpha that is often 0 or 255, as the avatar's pixels are.
        rgba[i] = i % 4 == 3 && random() % 3 == 0 ? uint8_t(random() % 2 * 255) : uint8_t(random());
    return rgba;
}

// The block average a person would compute: alpha averaged, each colour averaged by its pixels' alphas.
Bytes BlockAverage(const Bytes& rgba, int width, int height, int factor) {
    int w = width / factor, h = height / factor;
    Bytes out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double alpha = 0, colour[3] = {0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p = &rgba[(size_t(y * factor + dy) * size_t(width) + size_t(x * factor + dx)) * 4];
                    alpha += p[3];
                    for (int c = 0; c < 3; ++c)
                        colour[c] += double(p[c]) * p[3];
                }
            uint8_t* q = &out[(size_t(y) * size_t(w) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                q[c] = alpha > 0 ? uint8_t(colour[c] / alpha + 0.5) : 0;
            q[3] = uint8_t(alpha / (factor * factor) + 0.5);
        }
    return out;
}

int WorstDifference(const Bytes& a, const Bytes& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

TEST(Resampler, AHalfAndAQuarterAverageWholeBlocksWeighedByAlpha) {
    for (int factor : {2, 4}) {
        SCOPED_TRACE(factor);
        Bytes picture = RandomPicture(64, 48, 7);
        Bytes shrunk = Resampler::Resize(picture, 64, 48, 64 / factor, 48 / factor);
        Bytes expected = BlockAverage(picture, 64, 48, factor);
        ASSERT_EQ(shrunk.size(), expected.size());
        EXPECT_LE(WorstDifference(shrunk, expected), 1);
    }
}

TEST(Resampler, TheColourUnderATransparentPixelNeverReachesTheEdge) {
    // Opaque red on the left, fully transparent green on the right, at every size.
    const int width = 16, height = 4;
    Bytes picture(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &picture[(size_t(y) * width + size_t(x)) * 4];
            bool left = x < width / 2;
            p[0] = left ? 255 : 0;
            p[1] = left ? 0 : 255;
            p[3] = left ? 255 : 0;
        }
    for (int newWidth : {4, 6, 32}) {
        SCOPED_TRACE(newWidth);
        Bytes resized = Resampler::Resize(picture, width, height, newWidth, height * newWidth / width);
        for (size_t i = 0; i < resized.size(); i += 4)
            if (resized[i + 3] > 0) {
                EXPECT_EQ(resized[i + 1], 0) << "green shows at byte " << i;
                EXPECT_EQ(resized[i], 255) << "the red stays red at byte " << i;
            }
    }
}

TEST(Resampler, GrowingKeepsFlatAreasAndSamplesNearTheirSourcePixels) {
    Bytes flat(8 * 8 * 4);
    for (size_t i = 0; i < flat.size(); i += 4)
        flat[i] = 200, flat[i + 1] = 100, flat[i + 2] = 50, flat[i + 3] = 180;
    Bytes grown = Resampler::Resize(flat, 8, 8, 16, 16);
    for (size_t i = 0; i < grown.size(); i += 4) {
        EXPECT_EQ(grown[i], 200);
        EXPECT_EQ(grown[i + 3], 180);
    }
    // Doubled, each source pixel becomes a 2 x 2 block whose average is close to it.
    Bytes picture = RandomPicture(32, 32, 3);
    for (size_t i = 3; i < picture.size(); i += 4)
        picture[i] = 255;
    Bytes doubled = Resampler::Resize(picture, 32, 32, 64, 64);
    Bytes back = BlockAverage(doubled, 64, 64, 2);
    int close = 0;
    for (size_t i = 0; i < back.size(); ++i)
        close += std::abs(int(back[i]) - int(picture[i])) <= 40;
    EXPECT_GT(close, int(back.size()) * 9 / 10);
}

TEST(Resampler, TheSameSizeCopiesAndBadSizesAreRefused) {
    Bytes picture = RandomPicture(5, 3, 1);
    EXPECT_EQ(Resampler::Resize(picture, 5, 3, 5, 3), picture);
    EXPECT_THROW(Resampler::Resize(picture, 5, 3, 0, 3), std::invalid_argument);
    EXPECT_THROW(Resampler::Resize(picture, 5, 3, 5, -1), std::invalid_argument);
    EXPECT_THROW(Resampler::Resize(picture, 4, 3, 2, 2), std::invalid_argument);
}

} // namespace
