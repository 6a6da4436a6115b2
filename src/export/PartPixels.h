#pragma once

#include "engine/math/Color.h"
#include "engine/tasks/BackgroundJob.h"
#include "engine/tasks/Task.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class AvatarComposer;

namespace engine {
class Texture;
class WorkerThread;
} // namespace engine

// Reads the pixels of the export's part pictures on the engine's worker thread, one picture ahead of the
// composition: while the export pauses after an image, the next image's picture is decoded, so that the
// main thread only blends. TransparencyCapture's export task owns one for its run.
class PartPixels {
public:
    using Picture = std::shared_ptr<const engine::Texture>;

    explicit PartPixels(engine::WorkerThread& worker) : worker(worker) {}

    // Starts reading `picture` (null: none) unless it is being read already.
    void Prefetch(const Picture& picture);
    // Reads into `pixels` (as Texture::GetPixels gives them) the picture of image `j` of layer `i`: the
    // one prefetched when it is that picture with the same pixels, else one read now; no picture leaves
    // `pixels` empty. When the image shows another picture once they arrive (the layer changed while a
    // frame passed), that one is read instead. A task awaits it; `composer` and `pixels` outlive it.
    engine::Task Read(const AvatarComposer& composer, size_t i, size_t j, std::vector<engine::Color>& pixels);

private:
    bool IsAhead(const Picture& picture) const;
    engine::BackgroundJob<std::vector<engine::Color>> StartReading(const engine::Texture& picture);
    engine::BackgroundJob<std::vector<engine::Color>> JobFor(const Picture& picture);

    engine::WorkerThread& worker;
    Picture ahead; // the picture prefetched, with the revision it had
    uint64_t aheadRevision = 0;
    engine::BackgroundJob<std::vector<engine::Color>> aheadJob;
};
