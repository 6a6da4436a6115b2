#include "platform/sdl/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::sdl {
namespace {

struct BreakCase {
    std::u32string text;
    size_t index;
    bool expected;
};

TEST(LineBreakerTest, BreaksAtSpacesAndBetweenCharactersOfScriptsWithoutSpaces) {
    const std::vector<BreakCase> cases{
        {U"ab cd", 3, true},                        // after a space
        {U"ab cd", 2, false},                       // spaces stay at the end of the line before
        {U"ab cd", 1, false},                       // inside a word
        {U"ab  cd", 3, false},                      // between two spaces
        {U"日本語", 1, true},                       // kanji
        {U"カナ", 1, true},                         // kana
        {U"日本。", 2, false},                      // closing punctuation stays with what it closes
        {U"「日」", 1, false},                      // opening punctuation stays with what it opens
        {U"ちょっと", 1, false},                    // small kana
        {U"日本ABC", 2, true},                      // from kanji to Latin
        {U"한국어", 1, false},                      // Korean breaks at spaces
        {U"한국 어", 3, true},   {U"กเก", 1, true}, // before a Thai leading vowel, which starts a syllable
        {U"กข", 1, false},                          // where a Thai syllable may go on
        {U"ก่อ", 2, false},                          // after a tone mark
        {U"เก", 1, false},                          // after a leading vowel
        {U"กา", 1, false},                          // before a following vowel
        {U"ก\u0E48", 1, false},                     // before a tone mark
        {U"e\u0301e", 1, false},                    // before a combining accent
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " of text #" << (&c - cases.data()));
        EXPECT_EQ(LineBreaker(c.text).MayStartLineAt(c.index), c.expected);
    }
}

TEST(LineBreakerTest, OverlongWordsBreakOnlyBetweenClusters) {
    const std::vector<BreakCase> cases{
        {U"ab", 1, true},
        {U"e\u0301", 1, false},                  // a combining accent
        {U"a\u200Db", 1, false},                 // before a joiner
        {U"a\u200Db", 2, false},                 // after a joiner
        {U"\u0E01\u0E23", 1, true},              // a Thai consonant
        {U"\u0E01\u0E23\u0E13\u0E4C", 2, false}, // not one that a thanthakhat silences
        {U"\u0E40\u0E01", 1, false},             // after a leading vowel
        {U"\u0E01\u0E32", 1, false},             // before a following vowel
        {U"\u0E01\u0E48", 1, false},             // before a tone mark
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " of text #" << (&c - cases.data()));
        EXPECT_EQ(LineBreaker(c.text).StartsCluster(c.index), c.expected);
    }
}

struct WrapCase {
    std::u32string text;
    float wrapWidth;
    std::vector<std::pair<size_t, size_t>> lines;
};

TEST(LineBreakerTest, WrapsGreedilyDroppingSpacesAndSplittingOverlongWords) {
    // Every character is 10 pixels wide.
    const auto widthOf = [](size_t begin, size_t end) { return 10.0f * static_cast<float>(end - begin); };
    const std::vector<WrapCase> cases{
        {U"aaa bbb ccc", 0, {{0, 11}}},          // no wrapping
        {U"aaa bbb ccc", 200, {{0, 11}}},        // fits
        {U"aaa bbb ccc", 75, {{0, 7}, {8, 11}}}, // the space at the break is left out
        {U"aaa bbb ccc", 30, {{0, 3}, {4, 7}, {8, 11}}},
        {U"aaa   bbb", 50, {{0, 3}, {6, 9}}},                   // a run of spaces at a break
        {U"abcdefghij", 35, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}}, // an overlong word breaks by characters
        {U"ab abcdefgh", 40, {{0, 2}, {3, 7}, {7, 11}}},
        {U"e\u0301e\u0301e\u0301", 25, {{0, 2}, {2, 4}, {4, 6}}}, // never between a letter and its accent
        {U"abc", 5, {{0, 1}, {1, 2}, {2, 3}}},                    // a character wider than the line gets one of its own
        {U"日本語です", 25, {{0, 2}, {2, 4}, {4, 5}}},
        {U"", 30, {{0, 0}}},
        {U"aaa   ", 30, {{0, 3}}}, // trailing spaces do not make a line of their own
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases.data()) << " at width " << c.wrapWidth);
        std::vector<std::pair<size_t, size_t>> lines;
        for (const LineRange& line : LineBreaker(c.text).Wrap(c.wrapWidth, widthOf)) {
            lines.emplace_back(line.begin, line.end);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(LineBreakerTest, AnOverlongWordKeptWholeMakesALineWiderThanTheWidth) {
    const auto widthOf = [](size_t begin, size_t end) { return 10.0f * static_cast<float>(end - begin); };
    const std::vector<WrapCase> cases{
        {U"ab abcdefgh cd", 40, {{0, 2}, {3, 11}, {12, 14}}},
        {U"abcdefghij", 35, {{0, 10}}},
        // Thai runs without a break opportunity: a word kept whole.
        {U"\u0E0A\u0E48\u0E2D\u0E07\u0E1A\u0E31\u0E19", 30, {{0, 7}}},
        {U"日本語です", 25, {{0, 2}, {2, 4}, {4, 5}}}, // kanji and kana break anywhere all the same
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "case #" << (&c - cases.data()));
        std::vector<std::pair<size_t, size_t>> lines;
        for (const LineRange& line :
             LineBreaker(c.text).Wrap(c.wrapWidth, widthOf, LineBreaker::OverlongWords::KeepWhole))
            lines.emplace_back(line.begin, line.end);
        EXPECT_EQ(lines, c.lines);
    }
}

} // namespace
} // namespace platform::sdl
