#pragma once

#include "engine/image/ImageCodec.h"
#include "engine/image/TextureSnapshot.h"
#include "engine/math/Color.h"
#include "export/AvatarComposer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class DebugLog;
class WorkerPool;
} // namespace engine

// Composes a planned avatar (AvatarComposer::Plan) into its 1024 x 1024 RGBA8 picture in bands of rows,
// each band on its own with the export's blend (CanvasBand), reading a part's row as floats only when it
// is blended: the bands of one picture go to a pool's threads together and stay in the processor's
// cache, and the picture is the one the in-app export composes from the same layers, to the bit. The
// renderer makes every picture with it.
class BandComposer {
public:
    static constexpr int bandRows = 32;
    static constexpr int bandCount = 1024 / bandRows;

    // Takes the plan's pictures as they are now (TextureSnapshot), on the thread that owns them. An
    // image whose picture is smaller than its square is left out and reported to `log`, as the export
    // leaves it out; `log` also gets the indices the export writes, from the band that holds the top row.
    BandComposer(const AvatarComposer::Plan& plan, engine::DebugLog& log);

    // Decodes every picture of the plan once, on `pool`. Throws std::runtime_error naming a picture that
    // cannot be read or decoded.
    void Decode(engine::WorkerPool& pool);
    // Writes band `t` (from the top: picture rows [t x bandRows, (t + 1) x bandRows)) into `rgba`, the
    // whole picture's 1024 x 1024 x 4 bytes. Any thread, each band once, after Decode.
    void ComposeBand(int t, std::span<uint8_t> rgba) const;

private:
    // One picture of the plan, decoded once however often it is blended.
    struct Source {
        engine::TextureSnapshot snapshot;
        std::string name;
        int width = 0;
        int height = 0;
        engine::ImageCodec::Picture picture;
        // The whole picture as floats, for the rare picture whose rows are not as wide as its square.
        bool needsFloats = false;
        std::vector<engine::Color> floats;
    };
    struct Step {
        const Source* source;
        AvatarComposer::Draw draw;
    };
    Source& SourceOf(const AvatarComposer::Draw& draw);
    // Row `v` from the bottom of `source` read `stride` pixels to a row, as the export reads the floats
    // of a picture: converted into `row`, or straight from the floats.
    static const engine::Color* RowOf(const Source& source, int stride, int64_t v, std::vector<engine::Color>& row);

    std::map<const engine::Texture*, Source> sources;
    std::optional<Step> base;
    std::vector<Step> steps;
    engine::DebugLog& log;
};
