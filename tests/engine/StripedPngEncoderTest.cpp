// The renderer's fast PNG: whatever the stripes and the order they are made in, the file decodes to the
// very pixels given, as a PNG of the usual kind (RGBA, 8 bits).

#include "engine/image/StripedPngEncoder.h"
#include "engine/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

using engine::StripedPngEncoder;

namespace {

std::vector<uint8_t> Pixels(int width, int height) {
    std::mt19937 random(11);
    std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4);
    // Flat runs, a smooth ramp and noise, so that every filter and block kind is met.
    for (size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i < rgba.size() / 3 ? 0 : i < rgba.size() * 2 / 3 ? uint8_t(i / 64) : uint8_t(random());
    return rgba;
}

TEST(StripedPngEncoder, DecodesToThePixelsGivenForEveryStripeHeightAndOrder) {
    struct Case {
        int width, height, stripeRows;
        bool backwards;
    };
    for (Case c : {Case{1, 1, 1, false}, Case{37, 23, 1, true}, Case{37, 23, 7, false}, Case{37, 23, 7, true},
                   Case{64, 64, 64, false}, Case{16, 10, 100, false}, Case{300, 200, 32, true}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " by " + std::to_string(c.stripeRows));
        std::vector<uint8_t> rgba = Pixels(c.width, c.height);
        StripedPngEncoder encoder(c.width, c.height, c.stripeRows);
        ASSERT_EQ(encoder.EndRow(encoder.StripeCount() - 1), c.height);
        for (int k = 0; k < encoder.StripeCount(); ++k)
            encoder.EncodeStripe(c.backwards ? encoder.StripeCount() - 1 - k : k, rgba);
        std::vector<uint8_t> png = encoder.Finish();
        EXPECT_EQ(png[25], 6) << "colour type RGBA";
        engine::ImageCodec::Picture picture = engine::ImageCodec::Decode(png);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_TRUE(picture.rgba == rgba);
    }
}

TEST(StripedPngEncoder, RefusesBadSizesAndAnUnfinishedPicture) {
    EXPECT_THROW(StripedPngEncoder(0, 4, 1), std::invalid_argument);
    EXPECT_THROW(StripedPngEncoder(4, 4, 0), std::invalid_argument);
    StripedPngEncoder encoder(4, 4, 2);
    std::vector<uint8_t> rgba = Pixels(4, 4);
    encoder.EncodeStripe(0, rgba);
    EXPECT_THROW(encoder.Finish(), std::logic_error);
    EXPECT_THROW(encoder.EncodeStripe(1, std::span(rgba).first(8)), std::invalid_argument);
}

} // namespace
