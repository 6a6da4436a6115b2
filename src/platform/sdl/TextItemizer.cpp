/*
 * Prepares paragraphs for drawing in mixed directions, scripts and fonts. Assign resolves the
 * embedding levels once for a whole paragraph; VisualRuns can then be called for any range of it,
 * as the wrapping code does while it tries line ends. Each call splits the range by level and
 * script, splits those pieces by font, and finally reorders the runs from reading order to display
 * order. The paragraph is only read, while the itemizer's scratch vectors are rewritten, so calls
 * on one itemizer must not overlap.
 */
#include "platform/sdl/TextItemizer.h"

#include "platform/sdl/FontCache.h"

#include <fribidi.h>

#include <algorithm>
#include <type_traits>

namespace platform::sdl {

void BidiParagraph::Assign(std::u32string_view paragraph) {
    text.assign(paragraph);
    // Level 0 throughout is also the result when the text is empty or FriBidi fails: the paragraph
    // is then treated as left to right, and `levels` still has one entry per character.
    levels.assign(text.size(), 0);
    baseLevel = 0;
    if (text.empty()) {
        return;
    }
    // The buffers are handed to FriBidi without conversion, so the build must stop if its types
    // differ in size or kind from the ones used here.
    static_assert(sizeof(FriBidiChar) == sizeof(char32_t));
    static_assert(std::is_same_v<FriBidiCharType, uint32_t> && std::is_same_v<FriBidiBracketType, uint32_t> &&
                  std::is_same_v<FriBidiLevel, int8_t>);
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    const auto length = static_cast<FriBidiStrIndex>(text.size());
    types.resize(text.size());
    brackets.resize(text.size());
    resolved.assign(text.size(), 0);
    fribidi_get_bidi_types(chars, length, types.data());
    fribidi_get_bracket_types(chars, length, types.data(), brackets.data());
    // Neutral direction: the first strong character decides, left to right when there is none.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // The call returns the highest level plus one, so zero can only mean failure. It also replaces
    // `direction` with the one it resolved, which is read next.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, resolved.data()) == 0) {
        return;
    }
    baseLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
    std::transform(resolved.begin(), resolved.end(), levels.begin(),
                   [](FriBidiLevel level) { return static_cast<uint8_t>(level); });
}

void TextItemizer::VisualRuns(const BidiParagraph& paragraph, size_t begin, size_t end, std::vector<TextRun>& runs) {
    const std::u32string& text = paragraph.text;
    // The levels are copied because the change below holds for this line alone; another range of
    // the same paragraph needs the original ones.
    levels.assign(paragraph.levels.begin() + static_cast<long>(begin),
                  paragraph.levels.begin() + static_cast<long>(end));
    // Spaces at the end of a line take the paragraph's direction, so they stay at its end.
    for (size_t i = end; i > begin && IsBreakingSpace(text[i - 1]); --i) {
        // In a right-to-left paragraph, "ab cd" has level 2 throughout. If the line ends after the
        // space, the space drops to level 1 and moves to the left of "ab".
        levels[i - 1 - begin] = paragraph.baseLevel;
    }
    ResolveScripts(text, begin, end);
    runs.clear();
    for (size_t i = begin; i < end;) {
        size_t next = i + 1;
        while (next < end && levels[next - begin] == levels[i - begin] && scripts[next - begin] == scripts[i - begin]) {
            ++next;
        }
        AppendByFont(text, {i, next, 0, scripts[i - begin], levels[i - begin]}, runs);
        i = next;
    }
    // From the highest level down to the lowest odd one, every stretch at that level or above is
    // reversed: right-to-left runs read from the right, left-to-right runs inside them stay in order.
    int highest = 0;
    // Higher than any level in use, so a line without right-to-left runs skips the reordering
    // loop.
    int lowestOdd = 255;
    for (const TextRun& run : runs) {
        highest = std::max<int>(highest, run.level);
        if (run.RightToLeft()) {
            lowestOdd = std::min<int>(lowestOdd, run.level);
        }
    }
    // Runs A B C D with levels 0 1 2 1 show the steps: at level 2 C is reversed alone, at level 1
    // B C D becomes D C B, and the line reads A D C B. Only the order of runs changes; the
    // characters inside a run stay in reading order for the shaper.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < runs.size();) {
            if (runs[i].level < level) {
                ++i;
                continue;
            }
            size_t stretchEnd = i;
            while (stretchEnd < runs.size() && runs[stretchEnd].level >= level) {
                ++stretchEnd;
            }
            std::reverse(runs.begin() + static_cast<long>(i), runs.begin() + static_cast<long>(stretchEnd));
            i = stretchEnd;
        }
    }
}

// Gives characters of no script the script of the letter before them, so that a space or digit
// does not split a run. In "1 a" the first two characters take the script of "a"; a line without
// any letters stays Common.
void TextItemizer::ResolveScripts(const std::u32string& text, size_t begin, size_t end) {
    scripts.assign(end - begin, Script::Common);
    Script previous = Script::Common;
    size_t firstScripted = end;
    for (size_t i = begin; i < end; ++i) {
        const Script own = ScriptOf(text[i]);
        if (own != Script::Common) {
            previous = own;
            firstScripted = std::min(firstScripted, i);
        }
        scripts[i - begin] = previous;
    }
    // What comes before the first letter belongs to that letter's script.
    if (firstScripted < end) {
        std::fill(scripts.begin(), scripts.begin() + static_cast<long>(firstScripted - begin),
                  scripts[firstScripted - begin]);
    }
}

void TextItemizer::AppendByFont(const std::u32string& text, const TextRun& segment, std::vector<TextRun>& runs) {
    // Trying one face for the whole segment first avoids switching fonts in the middle of a word
    // when a later face covers all of it.
    const int whole = FaceForAll(text, segment.begin, segment.end);
    if (whole >= 0) {
        runs.push_back(segment);
        runs.back().face = whole;
        return;
    }
    TextRun run = segment;
    for (size_t i = segment.begin; i < segment.end; ++i) {
        const char32_t c = text[i];
        // Spaces, digits, marks and joiners stay in the font of the character before them when it has them.
        const bool joinsPrevious = i > segment.begin && (ScriptOf(c) == Script::Common || IsDefaultIgnorable(c)) &&
                                   (IsDefaultIgnorable(c) || fonts.Has(static_cast<size_t>(run.face), c));
        const int face = joinsPrevious ? run.face : FaceFor(c);
        // The first character only sets the face, as there is nothing before it to close.
        // Characters with the faces 0 0 1 0 give three runs, of two, one and one characters.
        if (i > segment.begin && face != run.face) {
            run.end = i;
            runs.push_back(run);
            run.begin = i;
        }
        run.face = face;
    }
    run.end = segment.end;
    runs.push_back(run);
}

int TextItemizer::FaceForAll(const std::u32string& text, size_t begin, size_t end) {
    for (size_t face = 0; face < fonts.FaceCount(); ++face) {
        const bool hasAll = std::all_of(text.begin() + static_cast<long>(begin), text.begin() + static_cast<long>(end),
                                        [&](char32_t c) { return IsDefaultIgnorable(c) || fonts.Has(face, c); });
        if (hasAll) {
            return static_cast<int>(face);
        }
    }
    // Tells AppendByFont to choose faces character by character.
    return -1;
}

int TextItemizer::FaceFor(char32_t c) {
    for (size_t face = 0; face < fonts.FaceCount(); ++face) {
        if (fonts.Has(face, c)) {
            return static_cast<int>(face);
        }
    }
    // A character that no face has is still given a face, so the index is never negative and can
    // be cast to size_t by the callers.
    return std::max(fonts.FirstUsableFace(), 0);
}

} // namespace platform::sdl
