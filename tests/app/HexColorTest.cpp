// The colour picker's arithmetic on its own: HSV conversions and the "#RRGGBB" notation.

#include "ui/ColorHSV.h"
#include "ui/HexColor.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using ui::ColorHSV;
using ui::HexColor;

namespace {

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
        ExpectColorNear(c.hsv.ToRGB(0.25f), {c.rgb.r, c.rgb.g, c.rgb.b, 0.25f});
    }
}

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
        ExpectColorNear(hsv.ToRGB(), c.rgb);
    }
}

TEST(HexColor, ParsesSixDigitsAndTheShortFormOnlyWhenAllowed) {
    using Forms = HexColor::Forms;
    struct Case {
        const char* text;
        Forms forms;
        std::optional<Color> expected;
    };
    const Case cases[] = {
        {"#FF8000", Forms::SixDigits, Color::FromBytes(255, 128, 0)},
        {"ff8000", Forms::SixDigits, Color::FromBytes(255, 128, 0)},
        {"#a1B2c3", Forms::SixDigits, Color::FromBytes(0xA1, 0xB2, 0xC3)},
        {"#abc", Forms::SixOrThreeDigits, Color::FromBytes(0xAA, 0xBB, 0xCC)},
        {"f0a", Forms::SixOrThreeDigits, Color::FromBytes(0xFF, 0x00, 0xAA)},
        {"#abc", Forms::SixDigits, std::nullopt},
        {"#12345", Forms::SixOrThreeDigits, std::nullopt},
        {"#1234567", Forms::SixOrThreeDigits, std::nullopt},
        {"#GG0000", Forms::SixDigits, std::nullopt},
        {"##12345", Forms::SixDigits, std::nullopt},
        {"", Forms::SixOrThreeDigits, std::nullopt},
        {"#", Forms::SixOrThreeDigits, std::nullopt},
        {" 123456", Forms::SixDigits, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexColor::Parse(c.text, c.forms), c.expected);
    }
}

TEST(HexColor, FormatsUpperCaseRoundingEachChannel) {
    EXPECT_EQ(HexColor::Format({1, 0.5f, 0, 0.3f}), "#FF8000");
    EXPECT_EQ(HexColor::Format(Color::FromBytes(0x12, 0xAB, 0x0F)), "#12AB0F");
    EXPECT_EQ(HexColor::Format({0.999f, 0.001f, 0.5f / 255}), "#FF0001");
    EXPECT_EQ(HexColor::Format({2, -1, 0}), "#FF0000") << "out-of-range channels saturate";
}

TEST(HexColor, TheFilterLetsInHexDigitsInUpperCaseAndOneLeadingHash) {
    struct Case {
        const char* what;
        const char* text;
        size_t caret;
        char32_t added;
        std::optional<char32_t> expected;
    };
    const Case cases[] = {
        {"a digit", "#1", 2, '7', '7'},
        {"a lower-case letter goes in upper case", "#", 1, 'c', 'C'},
        {"an upper-case letter", "", 0, 'F', 'F'},
        {"a letter beyond F", "#", 1, 'g', std::nullopt},
        {"a space", "#", 1, ' ', std::nullopt},
        {"a hash at the start", "12", 0, '#', '#'},
        {"a hash after the start", "12", 1, '#', std::nullopt},
        {"a second hash", "#12", 0, '#', std::nullopt},
        {"a digit before a leading hash", "#12", 0, '1', std::nullopt},
        {"a character beyond ASCII", "#", 1, U'é', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HexColor::FilterTyped(c.text, c.caret, c.added), c.expected);
    }
}
