#pragma once

#include "engine/backend/TextRasterizer.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextItemizer.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::sdl {

// Text drawn with the fonts of a fallback chain: runs of one script and font are shaped with the
// font library's shaper, lines are reordered for right-to-left scripts and wrapped at spaces or between
// characters. launch::PlatformBackends creates one for the engine with the fonts of the built resources; Measure lays
// the text out exactly as Render does, without drawing it.
class SdlTextRasterizer final : public engine::TextRasterizer {
public:
    explicit SdlTextRasterizer(FontSet fonts);

    engine::TextImage Render(const engine::TextRequest& request) override;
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
    struct Line {
        std::vector<PlacedRun> runs;
        int width = 0;
        int baseline = 0;
        int inkAbove = 0;
        int inkBelow = 0;
    };
    struct Layout {
        int width = 0;
        int height = 0;
        int pixelSize = 0;
        float wrapWidth = 0;
        FontWeight weight = FontWeight::Regular;
        std::vector<Line> lines;
    };

    Layout Lay(const engine::TextRequest& request);
    Line PlaceLine(const BidiParagraph& paragraph, size_t begin, size_t end, FontWeight weight, int pixelSize);
    int LineWidth(const BidiParagraph& paragraph, size_t begin, size_t end, FontWeight weight, int pixelSize);
    // The size of the run's drawing; zero when its font does not open.
    std::pair<int, int> RunSize(const TextRun& run, const std::string& utf8, FontWeight weight, int pixelSize);
    void MeasureInk(PlacedRun& placed, const std::u32string& text, FontWeight weight, int pixelSize);
    void Align(Layout& layout, const engine::TextRequest& request) const;
    void DrawRun(const PlacedRun& run, const Line& line, const Layout& layout, engine::TextImage& image);

    FontCache fonts;
    TextItemizer itemizer;
};

} // namespace platform::sdl
