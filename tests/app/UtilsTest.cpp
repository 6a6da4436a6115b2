// The theme's colour helpers: a colour as the avatar file's array text, and as byte-scaled components.

#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Color;

namespace {

TEST(Utils, ColorToArrayWritesTheGeneralNumberFormat) {
    struct Case {
        Color colour;
        const char* text;
    };
    // Seven significant digits are kept, so 12345678 becomes 1.234568E+07. Small values switch to
    // an exponent between 0.0001 and 0.00001, and negative zero loses its sign.
    for (const Case& c : std::vector<Case>{
             {Color::White(), "[1, 1, 1, 1]"},
             {{1, 0.5f, 0, 1}, "[1, 0.5, 0, 1]"},
             {{0, 0, 0, 0}, "[0, 0, 0, 0]"},
             {{128 / 255.0f, 0.00001f, 0.0001f, 0.123456789f}, "[0.5019608, 1E-05, 0.0001, 0.1234568]"},
             {{-0.0f, 12345678, 0.25f, 1e-7f}, "[0, 1.234568E+07, 0.25, 1E-07]"},
         })
        EXPECT_EQ(ui::Utils::ColorToArray(c.colour), c.text);
}

TEST(Utils, HexColorGivesByteScaledComponentsWithoutAlpha) {
    // Each component is multiplied by 255 and not rounded, so 0.5 gives 127.5. The alpha of 0.3
    // has no place in the three-component result.
    engine::Vec3 v = ui::Utils::HexColor({0.5f, 1, 0, 0.3f});
    EXPECT_FLOAT_EQ(v.x, 127.5f);
    EXPECT_FLOAT_EQ(v.y, 255);
    EXPECT_FLOAT_EQ(v.z, 0);
}

} // namespace
