#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <span>

namespace engine {
class DebugLog;
}

// Rows of the export's 1024 x 1024 canvas, counted from the bottom: [firstRow, endRow), held row after
// row in `pixels`. It is the one place where a part's square is clipped against the canvas and blended
// onto it row by row: TransparencyCapture::Merge blends onto the whole canvas as one band, and the
// renderer blends onto many bands at once, one per thread, reading each part row as it needs it.
class CanvasBand {
public:
    static constexpr int side = 1024;

    // `pixels` holds (endRow - firstRow) x 1024 colours; 0 <= firstRow <= endRow <= 1024.
    CanvasBand(std::span<engine::Color> pixels, int firstRow, int endRow);

    // The pixels of part row `v` (from the bottom), `size` of them; called once for each row of the part
    // that falls in the band, bottom row first.
    using PartRow = std::function<const engine::Color*(int64_t v)>;

    // Blends the rows of a part's square (`size` x `size`, `finishX` pixels from the canvas's right edge
    // and `finishY` from its top) that fall in the band, each pixel multiplied by `tint` first unless
    // it is white. Pixels outside the canvas are clipped without moving the rest. An applied pixel among
    // the canvas's last nine has its index written to `log` before its row is blended (only the band
    // that holds the top row can write). `size` must be above 0.
    void Merge(int finishX, int finishY, int size, engine::Color tint, const PartRow& partRow,
               engine::DebugLog& log) const;

private:
    std::span<engine::Color> pixels;
    int firstRow;
    int endRow;
};
