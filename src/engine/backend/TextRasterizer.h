#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TextAlign { Left, Center, Right };

// One block of text to lay out: UTF-8, shaped, bidirectional, with font fallback across scripts.
struct TextRequest {
    std::string text;
    float pixelSize = 32; // the font's size in screen pixels
    bool bold = false;
    TextAlign align = TextAlign::Left;
    float wrapWidth = 0;   // lines longer than this many pixels wrap; 0 or less: no wrapping
    float lineSpacing = 1; // multiple of the font's line height
    // A word wider than the wrap width stays whole on a line of its own, wider than the width, instead
    // of breaking between its characters, so that a caller can tell that the text needs a smaller size.
    bool keepWordsWhole = false;
};

// The laid-out block: one byte of coverage per pixel, top row first. Lines are aligned inside the
// block, which is as wide as the wrap width when wrapping, else as the widest line.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
    int lineCount = 0;
};

// Turns text into pixels; the labels of the engine use it. Blocks are laid out line by line: "\n" breaks
// a line, and wrapping breaks at spaces or, in scripts without spaces, between characters.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual TextImage Render(const TextRequest& request) = 0;
    // Render into `image`, whose storage a rasterizer may reuse: a label that is drawn again and again
    // keeps one image.
    virtual void RenderInto(const TextRequest& request, TextImage& image) { image = Render(request); }
    // The block's size in pixels, without drawing it.
    virtual Vec2 Measure(const TextRequest& request) = 0;
    // The characters of `text` (as code points) that no font of the fallback chain has a glyph for;
    // line breaks and other control characters are not counted.
    virtual std::u32string MissingGlyphs(std::string_view text) = 0;
};

} // namespace engine
