// The colour picker's "#RRGGBB" notation: parsing, formatting and the typing filter.

#include "ui/HexColor.h"

#include <gtest/gtest.h>

#include <string>

using engine::Color;
using ui::HexColor;

// Each row pairs a text with the form asked for, so the same "#abc" is a colour under
// SixOrThreeDigits and refused under SixDigits.
TEST(HexColor, ParsesSixDigitsAndTheShortFormOnlyWhenAllowed) {
    using Forms = HexColor::Forms;
    struct Case {
        const char* text;
        Forms forms;
        // Empty when the text must be refused, which keeps a refusal distinct from a parsed black.
        std::optional<Color> expected;
    };
    // The hash is optional, and a short digit is doubled: "f0a" gives FF, 00, AA. "##12345" and "
    // 123456" are as long as a valid "#RRGGBB", so length alone can't decide.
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
    // Half of 255 is 127.5, which rounds to 128, or 80 in hex; the fourth channel, alpha, leaves
    // no trace in the text.
    EXPECT_EQ(HexColor::Format({1, 0.5f, 0, 0.3f}), "#FF8000");
    EXPECT_EQ(HexColor::Format(Color::FromBytes(0x12, 0xAB, 0x0F)), "#12AB0F");
    // The channels scale to about 254.7, 0.26 and 0.5: the last becomes 01, so a half rounds up
    // and not to the even 0.
    EXPECT_EQ(HexColor::Format({0.999f, 0.001f, 0.5f / 255}), "#FF0001");
    EXPECT_EQ(HexColor::Format({2, -1, 0}), "#FF0000") << "out-of-range channels saturate";
}

TEST(HexColor, TheFilterLetsInHexDigitsInUpperCaseAndOneLeadingHash) {
    struct Case {
        const char* what;
        const char* text;
        // Index in the text where the character would go; 0 is before everything, even a hash.
        size_t caret;
        char32_t added;
        // The character to insert, perhaps changed to upper case, or empty when the keystroke is
        // dropped.
        std::optional<char32_t> expected;
    };
    // The verdict depends on text and caret too: '1' is refused at 0 in "#12", since it would push
    // the hash off the start.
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
