#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace platform::sdl {

// A line of a paragraph: the characters [begin, end); spaces where the line wrapped are left out.
struct LineRange {
    size_t begin = 0;
    size_t end = 0;
};

// Where the lines of one paragraph (text without "\n") may break, and greedy wrapping to a width.
// SdlTextRasterizer wraps each paragraph with it, measuring candidate lines through its fonts.
class LineBreaker {
public:
    // The width in pixels of the characters [begin, end) drawn as one line.
    using WidthOf = std::function<float(size_t begin, size_t end)>;

    explicit LineBreaker(const std::u32string& paragraph) : text(paragraph) {}

    // Whether a wrapped line may start at character `i`: after breaking spaces, and between the
    // characters of kanji and kana, and before Thai leading vowels, though never before
    // closing punctuation nor after opening punctuation. Korean separates its words with spaces.
    bool MayStartLineAt(size_t i) const;
    // Whether `i` starts a new character as the reader sees it: not a mark on the one before it, nor
    // inside a Thai syllable. An overlong word breaks there.
    bool StartsCluster(size_t i) const;
    // What becomes of a word wider than the wrap width.
    enum class OverlongWords { BreakBetweenClusters, KeepWhole };

    // The lines that fit `wrapWidth` (no wrapping when it is 0 or less). A line holds at least one
    // cluster, so a character wider than the width gets a line of its own; an overlong word breaks
    // between its clusters, or, kept whole, makes a line of its own wider than the width.
    std::vector<LineRange> Wrap(float wrapWidth, const WidthOf& widthOf,
                                OverlongWords overlong = OverlongWords::BreakBetweenClusters) const;
    // The same into `lines` (emptied first), which keeps its storage from call to call.
    void Wrap(float wrapWidth, const WidthOf& widthOf, std::vector<LineRange>& lines,
              OverlongWords overlong = OverlongWords::BreakBetweenClusters) const;

private:
    size_t TrimmedEnd(size_t begin, size_t end) const;
    size_t LongestClusterPrefix(size_t begin, size_t limit, float wrapWidth, const WidthOf& widthOf) const;

    const std::u32string& text;
};

} // namespace platform::sdl
