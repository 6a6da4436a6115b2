#pragma once

#include <string>
#include <string_view>

namespace platform::sdl {

// The Unicode facts that text layout needs about single code points: decoding, visibility and the
// writing system, limited to the scripts the app's languages use.

// Invalid UTF-8 never fails: malformed bytes become replacement characters.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
// The same into strings that keep their storage from call to call.
void DecodeUtf8(std::string_view text, std::u32string& decoded);
void EncodeUtf8(std::u32string_view text, std::string& encoded);

// C0 and C1 controls, "\n" and tab included: never drawn, never reported missing.
bool IsControl(char32_t c);
// Characters drawn as nothing even when a font lacks them (joiners, bidi marks, variation selectors).
bool IsDefaultIgnorable(char32_t c);
// Spaces between words: a line may break after them, and a wrapped line drops them at its end.
bool IsBreakingSpace(char32_t c);
// Marks drawn on the character before them (accents, Arabic vowel signs, Thai vowels and tone marks
// above and below): a line never breaks before one.
bool IsCombiningMark(char32_t c);

// Common stands for everything that belongs to its neighbours' script: spaces, digits, punctuation,
// symbols and combining marks.
enum class Script { Common, Latin, Greek, Cyrillic, Arabic, Thai, Han, Kana, Hangul };

Script ScriptOf(char32_t c);
bool IsCjk(Script script);
// The four-letter ISO 15924 tag the shaper takes; Common text shapes as Latin.
const char* ScriptTag(Script script);

} // namespace platform::sdl
