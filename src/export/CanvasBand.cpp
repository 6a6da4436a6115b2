/*
 * Clips a part's square to the rows and columns a band holds, then blends what remains one row at
 * a time straight into the caller's pixels. The span only refers to that memory, so the memory
 * must outlive the band.
 */
#include "export/CanvasBand.h"

#include "engine/app/DebugLog.h"
#include "export/PixelBlend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

using engine::Color;

namespace {

constexpr int64_t side = CanvasBand::side;
constexpr size_t canvasLength = static_cast<size_t>(side * side);

} // namespace

CanvasBand::CanvasBand(std::span<Color> pixels, int firstRow, int endRow)
    : pixels(pixels), firstRow(firstRow), endRow(endRow) {
    if (firstRow < 0 || endRow > side || firstRow > endRow || pixels.size() != size_t(endRow - firstRow) * side)
        throw std::invalid_argument("a canvas band holds whole rows of the 1024-pixel canvas");
}

void CanvasBand::Merge(int finishX, int finishY, int size, Color tint, const PartRow& partRow,
                       engine::DebugLog& log) const {
    // 64-bit, so that no padding value can overflow the corner's position. The part's pixel (0, 0)
    // lands on canvas pixel (x0, y0); the visible columns are [uFirst, uEnd), the rows [vFirst, vEnd).
    const int64_t x0 = side - size - int64_t{finishX};
    const int64_t y0 = side - size - int64_t{finishY};
    // With size 512 and finishX 600, x0 is -88, so uFirst is 88 and the part's first 88 columns
    // are dropped while the rest stay in place.
    const int64_t uFirst = std::max<int64_t>(0, -x0);
    const int64_t uEnd = std::min<int64_t>(size, side - x0);
    // The band's rows lie within the canvas by the constructor's check, so clipping to the band
    // also clips to the canvas.
    const int64_t vFirst = std::max<int64_t>(0, int64_t{firstRow} - y0);
    const int64_t vEnd = std::min<int64_t>(size, int64_t{endRow} - y0);
    if (uFirst >= uEnd || vFirst >= vEnd)
        return;
    const bool tinted = tint != Color::White();
    const size_t count = size_t(uEnd - uFirst);
    for (int64_t v = vFirst; v < vEnd; ++v) {
        int64_t y = y0 + v;
        size_t canvasIndex = size_t(y * side + x0 + uFirst);
        if (canvasIndex + count > canvasLength - 9) {
            // A full-width top row starts at index 1047552, so this loop starts at 1048567 and
            // writes nine indices.
            for (size_t index = std::max(canvasIndex, canvasLength - 9); index < canvasIndex + count; ++index)
                log.Write(std::to_string(index));
        }
        Color* target = pixels.data() + size_t((y - firstRow) * side + x0 + uFirst);
        const Color* part = partRow(v) + uFirst;
        if (tinted)
            PixelBlend::BlendRowTinted(target, part, count, tint);
        else
            PixelBlend::BlendRow(target, part, count);
    }
}
