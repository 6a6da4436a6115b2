// The colour picker's HSV arithmetic on its own: conversions both ways, and the hue and saturation that grey
// and black keep.

#include "ui/ColorHSV.h"

#include <gtest/gtest.h>

using engine::Color;
using ui::ColorHSV;

namespace {

// Alpha is compared too, so a conversion that drops or changes it fails here even when the three
// colour channels are right.
void ExpectColorNear(Color got, Color expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(got.r, expected.r, tolerance);
    EXPECT_NEAR(got.g, expected.g, tolerance);
    EXPECT_NEAR(got.b, expected.b, tolerance);
    EXPECT_NEAR(got.a, expected.a, tolerance);
}

} // namespace

TEST(ColorHSV, ConvertsBothWaysAroundTheHueCircle) {
    struct Case {
        const char* what;
        Color rgb;
        ColorHSV hsv;
    };
    const Case cases[] = {
        {"red", {1, 0, 0}, {0, 1, 1}},
        {"yellow", {1, 1, 0}, {1 / 6.0f, 1, 1}},
        {"green", {0, 1, 0}, {2 / 6.0f, 1, 1}},
        {"cyan", {0, 1, 1}, {3 / 6.0f, 1, 1}},
        {"blue", {0, 0, 1}, {4 / 6.0f, 1, 1}},
        {"magenta", {1, 0, 1}, {5 / 6.0f, 1, 1}},
        {"orange", {1, 0.5f, 0}, {1 / 12.0f, 1, 1}},
        {"a dark, pale blue", {0.3f, 0.4f, 0.5f}, {7 / 12.0f, 0.4f, 0.5f}},
        {"rose, hue just under 1", {1, 0, 0.25f}, {23 / 24.0f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColorHSV hsv = ColorHSV::FromRGB(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        // The way back starts from the table's HSV, not from the result above, so errors in the
        // two directions can't cancel out. The argument of ToRGB must come back as the alpha.
        ExpectColorNear(c.hsv.ToRGB(0.25f), {c.rgb.r, c.rgb.g, c.rgb.b, 0.25f});
    }
}

// Grey has equal channels and so no hue. Black has a largest channel of 0 and so no saturation
// either. Those parts must come from the second argument of FromRGB.
TEST(ColorHSV, GreyAndBlackKeepTheHueAndSaturationTheyHaveNoneOf) {
    const ColorHSV previous{0.6f, 0.8f, 0.9f};
    struct Case {
        const char* what;
        Color rgb;
        ColorHSV expected;
    };
    const Case cases[] = {
        {"grey keeps the hue, its saturation is 0", {0.5f, 0.5f, 0.5f}, {0.6f, 0, 0.5f}},
        {"white keeps the hue", {1, 1, 1}, {0.6f, 0, 1}},
        {"black keeps hue and saturation", {0, 0, 0}, {0.6f, 0.8f, 0}},
        {"a real colour brings its own hue", {0, 0, 0.5f}, {4 / 6.0f, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColorHSV hsv = ColorHSV::FromRGB(c.rgb, previous);
        EXPECT_NEAR(hsv.h, c.expected.h, 1e-6f);
        EXPECT_NEAR(hsv.s, c.expected.s, 1e-6f);
        EXPECT_NEAR(hsv.v, c.expected.v, 1e-6f);
        // The parts that were kept must not tint the result: with saturation or value at 0 the RGB
        // is the same for any hue.
        ExpectColorNear(hsv.ToRGB(), c.rgb);
    }
}
