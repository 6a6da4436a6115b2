#pragma once

#include "engine/backend/TextRasterizer.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/LineBreaker.h"
#include "platform/sdl/TextItemizer.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

// Text drawn with the fonts of a fallback chain: runs of one script and font are shaped with the
// font library's shaper, lines are reordered for right-to-left scripts and wrapped at spaces or between
// characters. launch::PlatformBackends creates one for the engine with the fonts of the built resources; Measure lays
// the text out exactly as Render does, without drawing it. Its working storage is kept from call to call,
// so that laying out a short text again (a label that follows a slider) needs no memory of its own.
class SdlTextRasterizer final : public engine::TextRasterizer {
public:
    explicit SdlTextRasterizer(FontSet fonts);

    engine::TextImage Render(const engine::TextRequest& request) override;
    void RenderInto(const engine::TextRequest& request, engine::TextImage& image) override;
    engine::Vec2 Measure(const engine::TextRequest& request) override;
    std::u32string MissingGlyphs(std::string_view text) override;

private:
    // A run placed on its line: its shaped width, how far its glyphs reach above and below the
    // baseline, and how many rows the font library adds to its drawing above the font's ascent for
    // glyphs that reach higher (marks stacked by shaping).
    struct PlacedRun {
        TextRun run;
        std::string utf8;
        int x = 0;
        int width = 0;
        int inkAbove = 0;
        int inkBelow = 0;
        int grownAbove = 0;
    };
    // A line: its runs are runs [firstRun, firstRun + runCount) of the layout.
    struct Line {
        size_t firstRun = 0;
        size_t runCount = 0;
        int width = 0;
        int baseline = 0;
        int inkAbove = 0;
        int inkBelow = 0;
    };
    // The laid-out block. Its runs are reused from one layout to the next: only the first runCount count.
    struct Layout {
        int width = 0;
        int height = 0;
        int pixelSize = 0;
        float wrapWidth = 0;
        FontWeight weight = FontWeight::Regular;
        std::vector<Line> lines;
        std::vector<PlacedRun> runs;
        size_t runCount = 0;
    };

    // Lays the request out into `layout`.
    void Lay(const engine::TextRequest& request);
    // Wraps and places the lines of `paragraph`, the current one.
    void LayParagraph(LineBreaker::OverlongWords overlong);
    void PlaceLine(size_t begin, size_t end);
    int LineWidth(size_t begin, size_t end);
    // The size of the run's drawing; zero when its font does not open.
    std::pair<int, int> RunSize(const TextRun& run, const std::string& utf8, FontWeight weight, int pixelSize);
    void MeasureInk(PlacedRun& placed, const std::u32string& text, FontWeight weight, int pixelSize);
    void Align(const engine::TextRequest& request);
    void DrawRun(const PlacedRun& run, const Line& line, engine::TextImage& image);

    FontCache fonts;
    TextItemizer itemizer;
    // Working storage, kept between calls.
    Layout layout;
    std::u32string decoded;
    BidiParagraph paragraph;
    std::u32string paragraphText;
    std::vector<LineRange> ranges;
    std::vector<TextRun> lineRuns;
    std::vector<TextRun> measuredRuns;
    std::string measuredUtf8;
};

} // namespace platform::sdl
