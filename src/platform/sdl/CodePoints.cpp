/*
 * Converts text between UTF-8 and code points and classifies single code points by fixed ranges.
 * Decoding reads a lead byte for the expected length, gathers continuation bytes and checks the
 * result, while encoding hands the work to FriBidi. The classifiers keep no state and are
 * independent of each other, so one code point may satisfy several of them. Scripts come from a
 * binary search in a sorted table, and a code point outside its ranges is Common.
 */
#include "platform/sdl/CodePoints.h"

#include <fribidi.h>

#include <algorithm>
#include <array>

namespace platform::sdl {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Both ends are included.
bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// One run of code points of the same script, both ends included. Runs must not overlap, because
// the search looks at a single one.
struct ScriptRange {
    char32_t first;
    char32_t last;
    Script script;
};

// Sorted by first code point. Combining marks are left out on purpose: they take the script of
// the letter they sit on.
constexpr std::array kScriptRanges{
    ScriptRange{0x0041, 0x005A, Script::Latin},    ScriptRange{0x0061, 0x007A, Script::Latin},
    ScriptRange{0x00AA, 0x00AA, Script::Latin},    ScriptRange{0x00BA, 0x00BA, Script::Latin},
    ScriptRange{0x00C0, 0x00D6, Script::Latin},    ScriptRange{0x00D8, 0x00F6, Script::Latin},
    ScriptRange{0x00F8, 0x02AF, Script::Latin},    ScriptRange{0x0370, 0x0373, Script::Greek},
    ScriptRange{0x0375, 0x037D, Script::Greek},    ScriptRange{0x037F, 0x0384, Script::Greek},
    ScriptRange{0x0386, 0x0386, Script::Greek},    ScriptRange{0x0388, 0x03FF, Script::Greek},
    ScriptRange{0x0400, 0x0482, Script::Cyrillic}, ScriptRange{0x048A, 0x052F, Script::Cyrillic},
    ScriptRange{0x0600, 0x060B, Script::Arabic},   ScriptRange{0x060D, 0x061A, Script::Arabic},
    ScriptRange{0x061D, 0x061E, Script::Arabic},   ScriptRange{0x0620, 0x063F, Script::Arabic},
    ScriptRange{0x0641, 0x064A, Script::Arabic},   ScriptRange{0x0656, 0x066F, Script::Arabic},
    ScriptRange{0x0671, 0x06DC, Script::Arabic},   ScriptRange{0x06DE, 0x06FF, Script::Arabic},
    ScriptRange{0x0750, 0x077F, Script::Arabic},   ScriptRange{0x08A0, 0x08FF, Script::Arabic},
    ScriptRange{0x0E01, 0x0E3A, Script::Thai},     ScriptRange{0x0E40, 0x0E5B, Script::Thai},
    ScriptRange{0x1100, 0x11FF, Script::Hangul},   ScriptRange{0x1C80, 0x1C8F, Script::Cyrillic},
    ScriptRange{0x1E00, 0x1EFF, Script::Latin},    ScriptRange{0x1F00, 0x1FFF, Script::Greek},
    ScriptRange{0x2C60, 0x2C7F, Script::Latin},    ScriptRange{0x2E80, 0x2FDF, Script::Han},
    ScriptRange{0x3005, 0x3005, Script::Han},      ScriptRange{0x3007, 0x3007, Script::Han},
    ScriptRange{0x3021, 0x3029, Script::Han},      ScriptRange{0x3038, 0x303B, Script::Han},
    ScriptRange{0x3041, 0x3096, Script::Kana},     ScriptRange{0x309D, 0x309F, Script::Kana},
    ScriptRange{0x30A1, 0x30FA, Script::Kana},     ScriptRange{0x30FD, 0x30FF, Script::Kana},
    ScriptRange{0x3131, 0x318E, Script::Hangul},   ScriptRange{0x31F0, 0x31FF, Script::Kana},
    ScriptRange{0x3400, 0x4DBF, Script::Han},      ScriptRange{0x4E00, 0x9FFF, Script::Han},
    ScriptRange{0xA640, 0xA66E, Script::Cyrillic}, ScriptRange{0xA680, 0xA69D, Script::Cyrillic},
    ScriptRange{0xA720, 0xA7FF, Script::Latin},    ScriptRange{0xA960, 0xA97F, Script::Hangul},
    ScriptRange{0xAC00, 0xD7FF, Script::Hangul},   ScriptRange{0xF900, 0xFAFF, Script::Han},
    ScriptRange{0xFB00, 0xFB06, Script::Latin},    ScriptRange{0xFB50, 0xFDFF, Script::Arabic},
    ScriptRange{0xFE70, 0xFEFC, Script::Arabic},   ScriptRange{0xFF21, 0xFF3A, Script::Latin},
    ScriptRange{0xFF41, 0xFF5A, Script::Latin},    ScriptRange{0xFF66, 0xFF6F, Script::Kana},
    ScriptRange{0xFF71, 0xFF9D, Script::Kana},     ScriptRange{0xFFA0, 0xFFDC, Script::Hangul},
    ScriptRange{0x20000, 0x3FFFF, Script::Han},
};

// The length of the sequence a lead byte starts and the smallest code point it may encode, so that
// overlong forms are rejected; 0 for bytes that cannot start a sequence.
struct Utf8Lead {
    // Counts the lead byte itself.
    int length;
    char32_t minimum;
    // The lead byte's share of the code point, with the length marker masked off.
    char32_t bits;
};

// C0 and C1 could start only overlong forms, and F5 and above only values past 0x10FFFF, so they
// fall through to length 0 like stray continuation bytes.
Utf8Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, 0, byte};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, 0x80, byte & 0x1Fu};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        return {3, 0x800, byte & 0x0Fu};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        return {4, 0x10000, byte & 0x07u};
    }
    return {0, 0, 0};
}

} // namespace

// FriBidi's decoder trusts its input and reads past the end of a truncated sequence, so text from
// the string tables is decoded here, strictly.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    DecodeUtf8(text, decoded);
    return decoded;
}

void DecodeUtf8(std::string_view text, std::u32string& decoded) {
    decoded.clear();
    // Each step takes at least one byte and adds one code point, so the byte count is enough room.
    decoded.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const Utf8Lead lead = LeadOf(static_cast<unsigned char>(text[i]));
        char32_t c = lead.bits;
        int taken = 1;
        // Stops at the first byte that is not a continuation, which is left to start the next
        // sequence. E2 82 41 thus gives one replacement character and then "A".
        while (taken < lead.length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            // Each continuation byte adds six bits. For E2 82 AC the value goes from 0x2 to 0x82
            // to 0x20AC, the euro sign.
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3Fu);
            ++taken;
        }
        const bool complete = lead.length > 0 && taken == lead.length;
        // A complete sequence can still be invalid: E0 80 80 decodes to 0, below the three-byte
        // minimum of 0x800. Surrogates are not characters in UTF-8 and are refused too.
        const bool valid = complete && c >= lead.minimum && c <= 0x10FFFF && !InRange(c, 0xD800, 0xDFFF);
        decoded.push_back(valid ? c : kReplacement);
        // At least 1 even for a byte that cannot start a sequence, so the loop always advances.
        i += taken;
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    EncodeUtf8(text, encoded);
    return encoded;
}

void EncodeUtf8(std::u32string_view text, std::string& encoded) {
    // Room for the longest case, four bytes per code point, plus the terminating zero that FriBidi
    // writes.
    encoded.resize(text.size() * 4 + 1);
    const auto length =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, reinterpret_cast<const FriBidiChar*>(text.data()),
                                   static_cast<FriBidiStrIndex>(text.size()), encoded.data());
    // Cuts the string to the bytes written, dropping the terminating zero; empty text gives length
    // 0.
    encoded.resize(static_cast<size_t>(length));
}

bool IsControl(char32_t c) { return c < 0x20 || InRange(c, 0x7F, 0x9F); }

bool IsDefaultIgnorable(char32_t c) {
    // These can overlap other classes: the zero-width space 0x200B is ignorable here and a
    // breaking space below.
    return c == 0x00AD || c == 0x034F || c == 0x061C || InRange(c, 0x115F, 0x1160) || InRange(c, 0x17B4, 0x17B5) ||
           InRange(c, 0x180B, 0x180F) || InRange(c, 0x200B, 0x200F) || InRange(c, 0x202A, 0x202E) ||
           InRange(c, 0x2060, 0x206F) || c == 0x3164 || InRange(c, 0xFE00, 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
           InRange(c, 0xFFF0, 0xFFF8) || InRange(c, 0x1BCA0, 0x1BCA3) || InRange(c, 0x1D173, 0x1D17A) ||
           InRange(c, 0xE0000, 0xE0FFF);
}

bool IsBreakingSpace(char32_t c) {
    // The no-break spaces 0x00A0, 0x2007 and 0x202F are left out, which is why the run from 0x2000
    // is split around 0x2007.
    return c == 0x0020 || c == 0x1680 || InRange(c, 0x2000, 0x2006) || InRange(c, 0x2008, 0x200B) || c == 0x205F ||
           c == 0x3000;
}

bool IsCombiningMark(char32_t c) {
    return InRange(c, 0x0300, 0x036F) || InRange(c, 0x0483, 0x0489) || InRange(c, 0x0610, 0x061A) ||
           InRange(c, 0x064B, 0x065F) || c == 0x0670 || InRange(c, 0x06D6, 0x06DC) || InRange(c, 0x06DF, 0x06E4) ||
           InRange(c, 0x06E7, 0x06E8) || InRange(c, 0x06EA, 0x06ED) || InRange(c, 0x08D3, 0x08FF) || c == 0x0E31 ||
           InRange(c, 0x0E34, 0x0E3A) || InRange(c, 0x0E47, 0x0E4E) || InRange(c, 0x1AB0, 0x1AFF) ||
           InRange(c, 0x1DC0, 0x1DFF) || InRange(c, 0x20D0, 0x20FF) || InRange(c, 0x302A, 0x302F) ||
           InRange(c, 0x3099, 0x309A) || InRange(c, 0xFE20, 0xFE2F);
}

Script ScriptOf(char32_t c) {
    // Finds the first range that starts after the code point; only the range before it can hold
    // it. For 0x42 the search stops at the range starting at 0x61, and the one before, 0x41 to
    // 0x5A, gives Latin.
    const auto after = std::upper_bound(kScriptRanges.begin(), kScriptRanges.end(), c,
                                        [](char32_t value, const ScriptRange& range) { return value < range.first; });
    // Below the first range, as with digits and the space, there is no earlier range to look at.
    if (after == kScriptRanges.begin()) {
        return Script::Common;
    }
    const ScriptRange& range = *(after - 1);
    // The code point may lie in the gap after the range: 0x5F is past 0x5A and so is Common.
    return c <= range.last ? range.script : Script::Common;
}

bool IsCjk(Script script) { return script == Script::Han || script == Script::Kana || script == Script::Hangul; }

const char* ScriptTag(Script script) {
    switch (script) {
    case Script::Greek:
        return "Grek";
    case Script::Cyrillic:
        return "Cyrl";
    case Script::Arabic:
        return "Arab";
    case Script::Thai:
        return "Thai";
    case Script::Han:
        return "Hani";
    // Hiragana and katakana share one Script value, so both get this tag.
    case Script::Kana:
        return "Kana";
    case Script::Hangul:
        return "Hang";
    // Listed rather than left to a default case, so a compiler can warn when a new Script value
    // has no tag.
    case Script::Common:
    case Script::Latin:
        break;
    }
    return "Latn";
}

} // namespace platform::sdl
