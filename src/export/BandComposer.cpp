/*
 * Turns a plan into picture bytes in three stages: the constructor records each distinct picture
 * and the blends that use it, Decode fills in the pixels on the pool, and ComposeBand builds one
 * band in its own float buffer before writing it out as bytes. After Decode the sources are only
 * read, and each band writes its own rows of the output, so bands can run side by side.
 */
#include "export/BandComposer.h"

#include "engine/app/DebugLog.h"
#include "engine/image/PixelRows.h"
#include "engine/image/Texture.h"
#include "engine/tasks/WorkerPool.h"
#include "export/CanvasBand.h"
#include "export/PixelBlend.h"

#include <algorithm>
#include <stdexcept>

using engine::Color;

namespace {

constexpr int side = CanvasBand::side;

} // namespace

BandComposer::BandComposer(const AvatarComposer::Plan& plan, engine::DebugLog& log) : log(log) {
    if (plan.base) {
        Source& source = SourceOf(*plan.base);
        // PlanAll accepts a base by its pixel count, so it may be 2048 x 512, whose rows are not
        // 1024 wide.
        source.needsFloats |= source.width != side;
        base = Step{&source, *plan.base};
    }
    for (const AvatarComposer::Draw& draw : plan.draws) {
        Source& source = SourceOf(draw);
        // As the export's Merge skips it: a square it cannot fill.
        if (draw.size <= 0)
            continue;
        if (int64_t(source.width) * source.height < int64_t(draw.size) * draw.size) {
            log.Write("Export skipped an image: its texture holds " + std::to_string(source.width * source.height) +
                      " pixels, fewer than " + std::to_string(draw.size) + " x " + std::to_string(draw.size));
            continue;
        }
        // The flag gathers over all uses of a picture: one use whose size differs from the width
        // makes every use read the floats.
        source.needsFloats |= source.width != draw.size;
        steps.push_back({&source, draw});
    }
}

BandComposer::Source& BandComposer::SourceOf(const AvatarComposer::Draw& draw) {
    // Steps keep pointers to these entries, which stay valid because a std::map does not move its
    // elements when others are added.
    auto [entry, added] = sources.try_emplace(draw.picture.get());
    Source& source = entry->second;
    if (added) {
        source.snapshot = engine::TextureSnapshot::Of(*draw.picture);
        source.name = draw.picture->PendingFile().empty() ? draw.picture->Name() : draw.picture->PendingFile().string();
        source.width = draw.picture->Width();
        source.height = draw.picture->Height();
    }
    return source;
}

void BandComposer::Decode(engine::WorkerPool& pool) {
    std::vector<Source*> all;
    for (auto& [texture, source] : sources)
        all.push_back(&source);
    // The largest first: it takes longest, and the composition waits for the last picture.
    std::sort(all.begin(), all.end(), [](const Source* a, const Source* b) {
        return int64_t(a->width) * a->height > int64_t(b->width) * b->height;
    });
    pool.ForEach(all.size(), [&](size_t i) {
        Source& source = *all[i];
        source.picture = source.snapshot.GetPicture();
        // The constructor's size checks and RowOf's offsets rest on the recorded width and height,
        // so a decoded picture of another size stops the work.
        if (source.picture.width != source.width || source.picture.height != source.height)
            throw std::runtime_error("the part picture " + source.name + " cannot be read");
        if (source.needsFloats)
            source.floats = engine::Texture::PixelsOf(source.picture.rgba, source.picture.width, source.picture.height);
    });
}

const Color* BandComposer::RowOf(const Source& source, int stride, int64_t v, std::vector<Color>& row) {
    // The stride may differ from the width: for a 512-wide picture drawn at 256, row 1 starts at
    // float 256, halfway along the bottom row.
    if (!source.floats.empty())
        return source.floats.data() + size_t(v) * size_t(stride);
    const auto& picture = source.picture;
    row.resize(size_t(stride));
    // Without floats the stride equals the width, and the bytes run from the top: with a height of
    // 512, v = 0 reads byte row 511.
    const uint8_t* bytes = picture.rgba.data() + size_t(picture.height - 1 - v) * size_t(picture.width) * 4;
    engine::PixelRows::ToColors(bytes, row.data(), stride);
    return row.data();
}

void BandComposer::ComposeBand(int t, std::span<uint8_t> rgba) const {
    // Canvas rows count from the bottom, picture rows from the top.
    const int endRow = side - t * bandRows;
    // Band 0 covers canvas rows 992 to 1023; row 1023 goes out as picture row 0 and row 992 as
    // picture row 31.
    const int firstRow = endRow - bandRows;
    std::vector<Color> pixels(size_t(bandRows) * side);
    std::vector<Color> row;
    if (base) {
        for (int y = firstRow; y < endRow; ++y) {
            const Color* source = RowOf(*base->source, side, y, row);
            std::copy(source, source + side, pixels.begin() + (y - firstRow) * side);
        }
        // The base is tinted as the export tints its pixels before it becomes the canvas.
        if (base->draw.tint != Color::White())
            PixelBlend::Multiply(pixels.data(), pixels.size(), base->draw.tint);
    }
    CanvasBand band(pixels, firstRow, endRow);
    for (const Step& step : steps) {
        const AvatarComposer::Draw& draw = step.draw;
        // The buffer `row` is reused for each part row, which works because Merge blends a row
        // before asking for the next.
        band.Merge(
            draw.finishX, draw.finishY, draw.size, draw.tint,
            [&](int64_t v) { return RowOf(*step.source, draw.size, v, row); }, log);
    }
    for (int y = firstRow; y < endRow; ++y)
        engine::PixelRows::ToBytes(pixels.data() + size_t(y - firstRow) * side,
                                   rgba.data() + size_t(side - 1 - y) * side * 4, side);
}
