#pragma once

#include "platform/sdl/CodePoints.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdl {

class FontCache;

// One paragraph (text between line breaks, without controls) with the bidirectional embedding level
// of each character; the paragraph's direction comes from its first strong character.
struct BidiParagraph {
    std::u32string text;
    std::vector<uint8_t> levels;
    uint8_t baseLevel = 0;

    explicit BidiParagraph(std::u32string paragraph);
};

// A stretch of one line drawn by one shaping call: one script, one font, one direction.
struct TextRun {
    size_t begin = 0; // characters of the paragraph
    size_t end = 0;
    int face = 0; // in the fallback chain
    Script script = Script::Common;
    uint8_t level = 0; // odd levels read right to left

    bool RightToLeft() const { return (level & 1) != 0; }
};

// Splits lines into runs: first by embedding level and script (characters of no script join their
// neighbours), then by font, taking the first face of the chain that has every character of the run
// and, when none has them all, character by character. SdlTextRasterizer calls it for every line it
// measures or draws.
class TextItemizer {
public:
    explicit TextItemizer(FontCache& fonts) : fonts(fonts) {}

    // The runs of the characters [begin, end) of `paragraph` as the line shows them, left to right.
    std::vector<TextRun> VisualRuns(const BidiParagraph& paragraph, size_t begin, size_t end);

private:
    std::vector<Script> ResolvedScripts(const std::u32string& text, size_t begin, size_t end) const;
    void AppendByFont(const std::u32string& text, const TextRun& segment, std::vector<TextRun>& runs);
    int FaceForAll(const std::u32string& text, size_t begin, size_t end);
    int FaceFor(char32_t c);

    FontCache& fonts;
};

} // namespace platform::sdl
