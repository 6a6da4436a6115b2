#pragma once

#include "export/BandComposer.h"
#include "export/ExportChoice.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {
class DebugLog;
class WorkerPool;
} // namespace engine

namespace model {
class Layers;
}

namespace render {

// Makes the picture files of avatars with the export's own composition: the plan is taken from the hub's
// layers as they are (on the thread that owns the hub), then the pictures are decoded, the bands
// composed and the file encoded with the pool's threads, or on one thread in a batch that keeps every
// thread busy with pictures of its own. A PNG is written in stripes (StripedPngEncoder), a JPEG on
// white; the pixels are those the in-app export saves for the same avatar and choice.
class AvatarRenderer {
public:
    // The picture of the avatar on `hub` now, made as `choice` says, to be finished by Encode. Throws
    // std::runtime_error when no layer can be the canvas.
    static std::unique_ptr<BandComposer> Plan(const model::Layers& hub, const ExportChoice& choice,
                                              engine::DebugLog& log);
    // The picture file of a planned avatar: decoded, composed and encoded on `pool`. Throws
    // std::runtime_error naming a part picture that cannot be read.
    static std::vector<uint8_t> Encode(BandComposer& picture, const ExportChoice& choice, engine::WorkerPool& pool);
    // Writes `bytes` to `file` through a file beside it that is renamed over it, so that a picture is
    // whole or absent; unlike the app's files it is not flushed to disk first, which a batch of pictures
    // would wait for. Throws std::runtime_error saying why it cannot.
    static void Write(const std::filesystem::path& file, std::span<const uint8_t> bytes);
};

} // namespace render
