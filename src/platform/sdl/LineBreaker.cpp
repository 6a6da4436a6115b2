#include "platform/sdl/LineBreaker.h"

#include "platform/sdl/CodePoints.h"

#include <algorithm>
#include <string_view>

namespace platform::sdl {

namespace {

bool InRange(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

bool IsThaiLeadingVowel(char32_t c) { return InRange(c, 0x0E40, 0x0E44); }

// Closing punctuation, small kana and the prolonged sound mark end up at the end of the line they follow.
bool StaysWithPrevious(char32_t c) {
    constexpr std::u32string_view closing = U"!),.:;?]}、。〉》」』】〕〗〙〟ゝゞー・ヽヾ！），．：；？］｝｡｣､･";
    constexpr std::u32string_view smallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ";
    return closing.find(c) != std::u32string_view::npos || smallKana.find(c) != std::u32string_view::npos;
}

// Opening punctuation starts the line of what it opens.
bool StaysWithNext(char32_t c) {
    constexpr std::u32string_view opening = U"([{〈《「『【〔〖〘〝（［｛｢";
    return opening.find(c) != std::u32string_view::npos;
}

// Inside a Thai syllable: after a leading vowel (sara e to sara ai maimalai), and before a following
// vowel (sara a, sara aa, sara am, lakkhangyao) or the repetition mark.
bool ThaiSyllableContinues(char32_t previous, char32_t c) {
    return IsThaiLeadingVowel(previous) || c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46;
}

constexpr char32_t kZeroWidthJoiner = 0x200D;

} // namespace

bool LineBreaker::StartsCluster(size_t i) const {
    if (i == 0 || i >= text.size()) {
        return true;
    }
    const char32_t previous = text[i - 1];
    const char32_t c = text[i];
    if (IsCombiningMark(c) || IsDefaultIgnorable(c) || previous == kZeroWidthJoiner || InRange(c, 0x1160, 0x11FF)) {
        return false;
    }
    // A consonant under a thanthakhat is silent and ends the syllable before it.
    const bool silenced = i + 1 < text.size() && text[i + 1] == 0x0E4C;
    return !(ScriptOf(previous) == Script::Thai && ScriptOf(c) == Script::Thai &&
             (silenced || ThaiSyllableContinues(previous, c)));
}

bool LineBreaker::MayStartLineAt(size_t i) const {
    if (i == 0 || i >= text.size() || IsBreakingSpace(text[i])) {
        return false;
    }
    if (IsBreakingSpace(text[i - 1])) {
        return true;
    }
    if (!StartsCluster(i) || StaysWithPrevious(text[i]) || StaysWithNext(text[i - 1])) {
        return false;
    }
    const Script previous = ScriptOf(text[i - 1]);
    const Script current = ScriptOf(text[i]);
    const auto withoutSpaces = [](Script script) { return script == Script::Han || script == Script::Kana; };
    if (withoutSpaces(previous) || withoutSpaces(current)) {
        return true;
    }
    // Thai writes no spaces between words, and where its syllables end takes a dictionary to tell; as a
    // simple rule its lines break only before a leading vowel, which always starts a syllable.
    return previous == Script::Thai && IsThaiLeadingVowel(text[i]);
}

std::vector<LineRange> LineBreaker::Wrap(float wrapWidth, const WidthOf& widthOf, OverlongWords overlong) const {
    std::vector<LineRange> lines;
    Wrap(wrapWidth, widthOf, lines, overlong);
    return lines;
}

void LineBreaker::Wrap(float wrapWidth, const WidthOf& widthOf, std::vector<LineRange>& lines,
                       OverlongWords overlong) const {
    const size_t size = text.size();
    lines.clear();
    if (wrapWidth <= 0) {
        lines.push_back({0, size});
        return;
    }
    size_t start = 0;
    for (;;) {
        const size_t end = TrimmedEnd(start, size);
        if (widthOf(start, end) <= wrapWidth) {
            lines.push_back({start, end});
            return;
        }
        size_t fitting = 0;
        size_t firstBreak = size;
        for (size_t i = start + 1; i < size; ++i) {
            if (!MayStartLineAt(i)) {
                continue;
            }
            firstBreak = std::min(firstBreak, i);
            if (widthOf(start, TrimmedEnd(start, i)) > wrapWidth) {
                break;
            }
            fitting = i;
        }
        if (fitting != 0) {
            lines.push_back({start, TrimmedEnd(start, fitting)});
            start = fitting;
        } else {
            // The first word alone is too wide: it breaks between its characters, or stays whole.
            const size_t wordEnd = TrimmedEnd(start, firstBreak);
            const size_t cut = overlong == OverlongWords::KeepWhole
                                   ? wordEnd
                                   : LongestClusterPrefix(start, wordEnd, wrapWidth, widthOf);
            lines.push_back({start, cut});
            start = cut;
            while (start < size && IsBreakingSpace(text[start])) {
                ++start;
            }
            if (start == size) {
                return;
            }
        }
    }
}

size_t LineBreaker::TrimmedEnd(size_t begin, size_t end) const {
    while (end > begin && IsBreakingSpace(text[end - 1])) {
        --end;
    }
    return end;
}

size_t LineBreaker::LongestClusterPrefix(size_t begin, size_t limit, float wrapWidth, const WidthOf& widthOf) const {
    size_t cut = begin + 1;
    while (cut < limit && !StartsCluster(cut)) {
        ++cut;
    }
    for (size_t i = cut + 1; i <= limit; ++i) {
        if (i < limit && !StartsCluster(i)) {
            continue;
        }
        if (widthOf(begin, i) > wrapWidth) {
            break;
        }
        cut = i;
    }
    return cut;
}

} // namespace platform::sdl
