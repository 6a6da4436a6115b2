#pragma once

#include "platform/sdl/CodePoints.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sdl {

class FontCache;

// One paragraph (text between line breaks, without controls) with the bidirectional embedding level
// of each character; the paragraph's direction comes from its first strong character. One object is
// assigned paragraph after paragraph, keeping its storage.
struct BidiParagraph {
    std::u32string text;
    std::vector<uint8_t> levels;
    uint8_t baseLevel = 0;

    void Assign(std::u32string_view paragraph);

private:
    std::vector<uint32_t> types;    // FriBidi's character types,
    std::vector<uint32_t> brackets; // bracket types
    std::vector<int8_t> resolved;   // and levels, while they are resolved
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

    // The runs of the characters [begin, end) of `paragraph` as the line shows them, left to right,
    // into `runs` (emptied first).
    void VisualRuns(const BidiParagraph& paragraph, size_t begin, size_t end, std::vector<TextRun>& runs);

private:
    void ResolveScripts(const std::u32string& text, size_t begin, size_t end);
    void AppendByFont(const std::u32string& text, const TextRun& segment, std::vector<TextRun>& runs);
    int FaceForAll(const std::u32string& text, size_t begin, size_t end);
    int FaceFor(char32_t c);

    FontCache& fonts;
    // Working storage of VisualRuns, kept between calls.
    std::vector<uint8_t> levels;
    std::vector<Script> scripts;
};

} // namespace platform::sdl
