// The text field's editing state on its own: inserting through the limit and the filter, editing at the
// caret, and selections.

#include "engine/gui/TextEditState.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace engine;

namespace {

// Digits only, the way a number field would want them.
std::optional<char32_t> DigitsOnly(const std::string&, size_t, char32_t c) {
    // The test is on the code point, so digits of other scripts are dropped too; the text and the
    // caret play no part.
    return c >= '0' && c <= '9' ? std::optional<char32_t>(c) : std::nullopt;
}

// Letters go in upper case; a '-' only at the start.
std::optional<char32_t> UpperWithLeadingMinus(const std::string&, size_t caret, char32_t c) {
    // In "-ab-c" the first '-' arrives at caret 0 and stays, the second at caret 3 and is dropped,
    // which gives "-ABC".
    if (c == '-')
        return caret == 0 ? std::optional<char32_t>(c) : std::nullopt;
    // The bound comes first because isalpha is undefined for values that do not fit an unsigned
    // char, and a code point can be far larger.
    if (c < 128 && std::isalpha(static_cast<int>(c)))
        return static_cast<char32_t>(std::toupper(static_cast<int>(c)));
    return c;
}

} // namespace

TEST(TextEditState, InsertsThroughTheLimitAndTheFilter) {
    struct Case {
        const char* what;
        const char* initial;
        const char* typed;
        size_t limit;
        TextEditState::Filter filter;
        const char* expected;
    };
    // A limit of 0 means no limit, and a null filter lets through whatever the field itself
    // accepts. The last case expects the three UTF-8 bytes of U+FFFD for one stray byte.
    const Case cases[] = {
        {"plain typing", "", "hello", 0, nullptr, "hello"},
        {"the limit cuts what is typed", "ab", "cdef", 4, nullptr, "abcd"},
        {"the limit counts code points, not bytes", "", "ñéü!", 3, nullptr, "ñéü"},
        {"a full field takes nothing", "abcd", "x", 4, nullptr, "abcd"},
        {"the filter drops characters", "", "a1b2c3", 0, DigitsOnly, "123"},
        {"dropped characters do not count against the limit", "", "a1b2c3", 2, DigitsOnly, "12"},
        {"the filter changes characters and sees the caret", "", "-ab-c", 0, UpperWithLeadingMinus, "-ABC"},
        {"line breaks and control characters never go in", "", "a\nb\tc\x7f", 0, nullptr, "abc"},
        {"a malformed byte becomes a replacement character", "", "a\xff", 0, nullptr, "a\xef\xbf\xbd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextEditState state;
        // The initial text goes in before the limit and the filter are set, so only the insertion
        // is put to the test.
        state.SetText(c.initial);
        state.SetCharacterLimit(c.limit);
        state.SetFilter(c.filter);
        state.Insert(c.typed);
        EXPECT_EQ(state.Text(), c.expected);
        // The caret counts bytes while the limit counts code points: after "ñéü" it stands at 6
        // under a limit of 3.
        EXPECT_EQ(state.Caret(), state.Text().size());
    }
}

TEST(TextEditState, EditsAtTheCaretWholeCodePointsAtATime) {
    TextEditState state;
    state.SetText("añb"); // ñ is two bytes
    // The text has four bytes and the caret starts behind them, so one step left over the b gives
    // 3. Backspace then has to take both bytes of ñ, which leaves the caret at 1.
    state.MoveLeft();
    EXPECT_EQ(state.Caret(), 3u);
    EXPECT_TRUE(state.Backspace());
    EXPECT_EQ(state.Text(), "ab");
    EXPECT_EQ(state.Caret(), 1u);
    state.Insert("€"); // three bytes
    EXPECT_EQ(state.Text(), "a€b");
    // The insertion left the caret behind the three bytes of the euro sign, at 4; one step goes
    // back to 1, and Delete removes all three bytes.
    state.MoveLeft();
    EXPECT_TRUE(state.Delete());
    EXPECT_EQ(state.Text(), "ab");
    state.MoveHome();
    EXPECT_FALSE(state.Backspace()) << "nothing before the caret";
    state.MoveEnd();
    EXPECT_FALSE(state.Delete()) << "nothing after the caret";
    // At the end a further step right changes nothing, so the caret stays at 2.
    state.MoveRight();
    EXPECT_EQ(state.Caret(), 2u);
}

TEST(TextEditState, SetTextKeepsToTheLimitAndReportsOnlyChanges) {
    TextEditState state;
    state.SetCharacterLimit(3);
    EXPECT_TRUE(state.SetText("abcdef"));
    EXPECT_EQ(state.Text(), "abc");
    // The result tells whether the stored text changed, and here it already is "abc".
    EXPECT_FALSE(state.SetText("abc"));
    EXPECT_EQ(state.Length(), 3u);
}

TEST(TextEditState, TheNextEditReplacesAWholeSelection) {
    struct Case {
        const char* what;
        void (*edit)(TextEditState&);
        const char* expected;
        bool stillSelected;
    };
    const Case cases[] = {
        {"typing replaces it", [](TextEditState& s) { s.Insert("x"); }, "x", false},
        {"a character the filter drops keeps it", [](TextEditState& s) { s.Insert("z"); }, "#12", true},
        {"the filter sees the empty field it replaces", [](TextEditState& s) { s.Insert("#"); }, "#", false},
        {"Backspace removes it", [](TextEditState& s) { s.Backspace(); }, "", false},
        {"Delete removes it", [](TextEditState& s) { s.Delete(); }, "", false},
        {"Left drops it at the start",
         [](TextEditState& s) {
             // With a selection, Left goes to the selection's start instead of one code point back
             // from its end, so the 1 lands before the '#'.
             s.MoveLeft();
             s.Insert("1");
         },
         "1#12", false},
        {"End drops it at the end",
         [](TextEditState& s) {
             s.MoveEnd();
             s.Insert("3");
         },
         "#123", false},
        {"setting the text drops it", [](TextEditState& s) { s.SetText("#9"); }, "#9", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextEditState state;
        // A '#' passes only into an empty text. Typed over the selected "#12" it is accepted only
        // if the filter is shown the text as it will be without the selection. A 'z' is dropped
        // everywhere, which shows that a refused character must not delete the selection.
        state.SetFilter([](const std::string& text, size_t caret, char32_t added) -> std::optional<char32_t> {
            if (added == '#')
                return caret == 0 && text.empty() ? std::optional<char32_t>(added) : std::nullopt;
            return added == 'z' ? std::nullopt : std::optional<char32_t>(added);
        });
        state.SetText("#12");
        state.SelectAll();
        // Without a selection the edits would mean something else: typing x would append it
        // instead of replacing the text.
        ASSERT_TRUE(state.HasSelection());
        c.edit(state);
        EXPECT_EQ(state.Text(), c.expected);
        EXPECT_EQ(state.HasSelection(), c.stillSelected);
    }
    TextEditState empty;
    empty.SelectAll();
    EXPECT_FALSE(empty.HasSelection()) << "an empty text has nothing to select";
}
