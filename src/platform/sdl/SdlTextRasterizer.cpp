/*
 * Turns a text request into a one-byte-per-pixel coverage image, or just its size. Both paths
 * start with Lay, which splits the text at newlines, wraps each paragraph, places its runs and
 * fills the shared `layout`; RenderInto then draws the runs from it. Because `layout` and the
 * other buffers are overwritten by the next call, one object cannot serve two calls at the same
 * time. Wrapping, placing and drawing take their fonts from the same cache with the same weight
 * and size, so measured widths match the drawn ones.
 */
#include "platform/sdl/SdlTextRasterizer.h"

#include "platform/sdl/CodePoints.h"
#include "platform/sdl/LineBreaker.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::sdl {

namespace {

// Script and direction stay set on the font object, and runs of different scripts can share one
// font. Both RunSize and DrawRun therefore set them immediately before using the font; otherwise a
// run would be shaped with the settings of the run before it.
void PrepareShaping(TTF_Font* font, const TextRun& run) {
    TTF_SetFontScriptName(font, ScriptTag(run.script));
    TTF_SetFontDirection(font, run.RightToLeft() ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

// Requests come from scene values and layout arithmetic; sizes that are not finite numbers fall back
// to the plainest layout instead of reaching integer conversions.
float Finite(float value, float fallback, float lowest, float highest) {
    // Infinity takes the fallback and not the nearer bound: an infinite wrap width becomes 0,
    // which Align treats as no wrap width, while a finite huge one is clamped to `highest`. The
    // finite test must come first, since std::clamp lets NaN through.
    return std::isfinite(value) ? std::clamp(value, lowest, highest) : fallback;
}

constexpr float kLargestPixelSize = 2048;
constexpr float kWidestWrap = 1 << 20;
constexpr float kLargestLineSpacing = 16;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace

// The itemizer keeps a reference to the member `fonts`, so `fonts` has to be declared before
// `itemizer` and the object must outlive any use of it.
SdlTextRasterizer::SdlTextRasterizer(FontSet fontSet) : fonts(std::move(fontSet)), itemizer(fonts) {}

engine::TextImage SdlTextRasterizer::Render(const engine::TextRequest& request) {
    engine::TextImage image;
    RenderInto(request, image);
    return image;
}

void SdlTextRasterizer::RenderInto(const engine::TextRequest& request, engine::TextImage& image) {
    Lay(request);
    image.width = layout.width;
    image.height = layout.height;
    image.lineCount = static_cast<int>(layout.lines.size());
    // DrawRun merges into this buffer by maximum, so it has to start at zero even when the caller
    // passes an image used before. An empty layout gives 0 by 0 and an empty buffer.
    image.coverage.assign(static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height), 0);
    for (const Line& line : layout.lines) {
        for (size_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
            DrawRun(layout.runs[i], line, image);
        }
    }
}

engine::Vec2 SdlTextRasterizer::Measure(const engine::TextRequest& request) {
    Lay(request);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

// Lists each character that no face of the chain has, once, in order of first appearance. Controls
// and ignorable characters are skipped because they are not expected to have a glyph.
std::u32string SdlTextRasterizer::MissingGlyphs(std::string_view text) {
    std::u32string missing;
    for (char32_t c : DecodeUtf8(text)) {
        if (IsControl(c) || IsDefaultIgnorable(c) || missing.find(c) != std::u32string::npos) {
            continue;
        }
        bool found = false;
        for (size_t face = 0; face < fonts.FaceCount() && !found; ++face) {
            found = fonts.Has(face, c);
        }
        if (!found) {
            missing.push_back(c);
        }
    }
    return missing;
}

void SdlTextRasterizer::Lay(const engine::TextRequest& request) {
    // The result is emptied before anything can return early, so a request without text or without
    // a usable font leaves a block of size 0 with no lines. `runs` is deliberately not cleared:
    // resetting `runCount` frees its slots for reuse together with their string storage.
    layout.width = 0;
    layout.height = 0;
    layout.lines.clear();
    layout.runCount = 0;
    layout.pixelSize = static_cast<int>(std::lround(Finite(request.pixelSize, 1, 1, kLargestPixelSize)));
    layout.wrapWidth = Finite(request.wrapWidth, 0, 0, kWidestWrap);
    layout.weight = request.bold ? FontWeight::Bold : FontWeight::Regular;
    const int lead = fonts.FirstUsableFace();
    TTF_Font* leadFont = lead < 0 ? nullptr : fonts.Get(static_cast<size_t>(lead), layout.weight, layout.pixelSize);
    if (request.text.empty() || leadFont == nullptr) {
        return;
    }
    const auto overlong = request.keepWordsWhole ? LineBreaker::OverlongWords::KeepWhole
                                                 : LineBreaker::OverlongWords::BreakBetweenClusters;
    // "\n" separates the paragraphs; other controls are drawn as nothing.
    DecodeUtf8(request.text, decoded);
    for (size_t start = 0;;) {
        // The search result is capped at the text's length, so the last paragraph needs no
        // newline. A trailing newline adds an empty paragraph: for "a\n" the first pass stops at
        // 1, the second starts and stops at 2 and ends the loop.
        const size_t stop = std::min(decoded.find(U'\n', start), decoded.size());
        paragraphText.clear();
        for (size_t i = start; i < stop; ++i) {
            if (!IsControl(decoded[i])) {
                paragraphText.push_back(decoded[i]);
            }
        }
        paragraph.Assign(paragraphText);
        LayParagraph(overlong);
        if (stop == decoded.size()) {
            break;
        }
        start = stop + 1;
    }
    // The first face sets the baseline and the line pitch; the block grows where the first line's
    // glyphs reach higher, or the last line's lower, than that face.
    const int ascent = TTF_FontAscent(leadFont);
    const int descent = TTF_FontHeight(leadFont) - ascent;
    const int pitch =
        std::max(0, static_cast<int>(std::lround(TTF_FontLineSkip(leadFont) *
                                                 Finite(request.lineSpacing, 1, 0, kLargestLineSpacing))));
    // front() and back() need at least one line, so Wrap must give a range even for a text that is
    // a single newline.
    const int above = std::max(ascent, layout.lines.front().inkAbove);
    const int below = std::max(descent, layout.lines.back().inkBelow);
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        // With an ascent of 20, a descent of 5 and a pitch of 30, two lines get the baselines 20
        // and 50 and the height is 55. If the first line's ink reaches 24 above its baseline,
        // these become 24, 54 and 59.
        layout.lines[i].baseline = above + static_cast<int>(i) * pitch;
    }
    layout.height = layout.lines.back().baseline + below;
    // Alignment comes last because it needs the widths of the lines from every paragraph.
    Align(request);
}

void SdlTextRasterizer::LayParagraph(LineBreaker::OverlongWords overlong) {
    const LineBreaker breaker(paragraph.text);
    // Only `this` is captured, so that the function keeps it without memory of its own.
    breaker.Wrap(
        layout.wrapWidth, [this](size_t begin, size_t end) { return static_cast<float>(LineWidth(begin, end)); },
        ranges, overlong);
    for (const LineRange& range : ranges) {
        PlaceLine(range.begin, range.end);
    }
}

// Appends one line to the layout, laying its runs side by side from x = 0 in visual order. Align
// later shifts them as a group.
void SdlTextRasterizer::PlaceLine(size_t begin, size_t end) {
    Line line;
    line.firstRun = layout.runCount;
    itemizer.VisualRuns(paragraph, begin, end, lineRuns);
    for (const TextRun& run : lineRuns) {
        // A slot is added only when the kept ones are used up. This happens before the reference
        // below is taken, because growing the vector would invalidate it.
        if (layout.runCount == layout.runs.size()) {
            layout.runs.emplace_back();
        }
        PlacedRun& placed = layout.runs[layout.runCount++];
        placed.run = run;
        EncodeUtf8(std::u32string_view(paragraph.text).substr(run.begin, run.end - run.begin), placed.utf8);
        placed.x = line.width;
        // The slot may hold values from an earlier layout. MeasureInk returns early without a font
        // and otherwise raises the ink values by maximum, so stale numbers would survive in both
        // cases.
        placed.width = placed.inkAbove = placed.inkBelow = placed.grownAbove = 0;
        MeasureInk(placed, paragraph.text, layout.weight, layout.pixelSize);
        line.width += placed.width;
        line.inkAbove = std::max(line.inkAbove, placed.inkAbove);
        line.inkBelow = std::max(line.inkBelow, placed.inkBelow);
    }
    line.runCount = layout.runCount - line.firstRun;
    layout.lines.push_back(line);
}

// Fills in the run's width and vertical reach. The width comes from shaping the whole run, while
// the reach starts from the boxes of the single characters and is corrected by the height of the
// shaped drawing.
void SdlTextRasterizer::MeasureInk(PlacedRun& placed, const std::u32string& text, FontWeight weight, int pixelSize) {
    TTF_Font* font = fonts.Get(static_cast<size_t>(placed.run.face), weight, pixelSize);
    if (font == nullptr) {
        return;
    }
    const auto [width, height] = RunSize(placed.run, placed.utf8, weight, pixelSize);
    placed.width = width;
    for (size_t i = placed.run.begin; i < placed.run.end; ++i) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (!IsDefaultIgnorable(text[i]) &&
            TTF_GlyphMetrics32(font, text[i], &minX, &maxX, &minY, &maxY, &advance) == 0) {
            placed.inkAbove = std::max(placed.inkAbove, maxY);
            // Glyph boxes count upwards from the baseline, so a minY of -6 means 6 rows below it.
            placed.inkBelow = std::max(placed.inkBelow, -minY);
        }
    }
    // The drawing has the font's full height and grows where glyphs reach beyond it. Growth below the
    // descent is told by the glyph boxes; the rest of the growth is above the ascent, where shaping
    // stacks marks higher than any single glyph reaches.
    const int ascent = TTF_FontAscent(font);
    // For example, with an ascent of 20, a font height of 25, a drawing height of 34 and ink
    // reaching 8 below the baseline, 3 rows were added below and 34 - 25 - 3 = 6 above. The ink
    // then reaches at least 26 above the baseline.
    const int fontHeight = TTF_FontHeight(font);
    const int grownBelow = std::max(0, placed.inkBelow - (fontHeight - ascent));
    placed.grownAbove = std::max(0, height - fontHeight - grownBelow);
    if (placed.grownAbove > 0) {
        placed.inkAbove = std::max(placed.inkAbove, ascent + placed.grownAbove);
    }
}

// Gives the line breaker the width of a candidate line by splitting and shaping it just as
// PlaceLine does, so a line that fits here also fits when placed. It writes to its own buffers and
// leaves the layout unchanged.
int SdlTextRasterizer::LineWidth(size_t begin, size_t end) {
    int width = 0;
    itemizer.VisualRuns(paragraph, begin, end, measuredRuns);
    for (const TextRun& run : measuredRuns) {
        EncodeUtf8(std::u32string_view(paragraph.text).substr(run.begin, run.end - run.begin), measuredUtf8);
        width += RunSize(run, measuredUtf8, layout.weight, layout.pixelSize).first;
    }
    return width;
}

std::pair<int, int> SdlTextRasterizer::RunSize(const TextRun& run, const std::string& utf8, FontWeight weight,
                                               int pixelSize) {
    TTF_Font* font = fonts.Get(static_cast<size_t>(run.face), weight, pixelSize);
    int width = 0;
    int height = 0;
    // A run that cannot be measured counts as 0 by 0, so it takes no room on its line and the rest
    // of the text is still laid out.
    if (font == nullptr || utf8.empty()) {
        return {0, 0};
    }
    PrepareShaping(font, run);
    if (TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0) {
        return {0, 0};
    }
    return {width, height};
}

void SdlTextRasterizer::Align(const engine::TextRequest& request) {
    int widest = 0;
    for (const Line& line : layout.lines) {
        widest = std::max(widest, line.width);
    }
    // A wrapped block is as wide as the wrap width, unless a line is wider: one character alone, or a
    // word kept whole.
    layout.width = layout.wrapWidth > 0 ? std::max(widest, static_cast<int>(std::ceil(layout.wrapWidth))) : widest;
    for (Line& line : layout.lines) {
        // Never negative, since the block is at least as wide as its widest line. With a block of
        // 101 and a line of 40 the room is 61, so the offset is 0, 30 or 61 for left, centre or
        // right.
        const int room = layout.width - line.width;
        const int offset = request.align == engine::TextAlign::Left    ? 0
                           : request.align == engine::TextAlign::Right ? room
                                                                       : room / 2;
        for (size_t i = line.firstRun; i < line.firstRun + line.runCount; ++i) {
            layout.runs[i].x += offset;
        }
    }
}

void SdlTextRasterizer::DrawRun(const PlacedRun& placed, const Line& line, engine::TextImage& image) {
    TTF_Font* font = fonts.Get(static_cast<size_t>(placed.run.face), layout.weight, layout.pixelSize);
    if (font == nullptr || placed.utf8.empty()) {
        return;
    }
    PrepareShaping(font, placed.run);
    // The colour is irrelevant beyond being opaque, because only the alpha channel is read below
    // and it carries the glyph's smoothed edges.
    SurfacePtr rendered(TTF_RenderUTF8_Blended(font, placed.utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    if (rendered == nullptr) {
        return;
    }
    // Blended drawings come as ARGB8888 already; anything else is converted.
    SurfacePtr surface = rendered->format->format == SDL_PIXELFORMAT_ARGB8888
                             ? std::move(rendered)
                             : SurfacePtr(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (surface == nullptr) {
        return;
    }
    // The drawing's first row lies above the baseline by the ascent plus the rows added on top.
    // With a baseline of 26, an ascent of 20 and 6 added rows it lands on row 0 of the image.
    const int top = line.baseline - TTF_FontAscent(font) - placed.grownAbove;
    SDL_LockSurface(surface.get());
    for (int y = 0; y < surface->h; ++y) {
        const int imageY = top + y;
        // Rows and columns outside the image are skipped, because a font's full height or a
        // glyph's overhang can pass the block's edges.
        if (imageY < 0 || imageY >= image.height) {
            continue;
        }
        // Rows are `pitch` bytes apart, which can be more than four times the width, so the row
        // address is computed in bytes.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const int imageX = placed.x + x;
            if (imageX < 0 || imageX >= image.width) {
                continue;
            }
            uint8_t& covered = image.coverage[static_cast<size_t>(imageY) * static_cast<size_t>(image.width) +
                                              static_cast<size_t>(imageX)];
            // Alpha is the top byte: 0x80FFFFFF gives 128. Taking the maximum keeps the
            // transparent parts of one drawing from erasing a neighbouring run or line that it
            // overlaps.
            covered = std::max(covered, static_cast<uint8_t>(row[x] >> 24));
        }
    }
    SDL_UnlockSurface(surface.get());
}

} // namespace platform::sdl
