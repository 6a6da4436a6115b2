/*
 * Decodes pictures on the worker thread and holds at most one prefetched job, kept with its
 * picture and revision. Read takes that job through JobFor while both still match, and otherwise
 * starts another.
 */
#include "export/PartPixels.h"

#include "engine/image/Texture.h"
#include "engine/image/TextureSnapshot.h"
#include "engine/tasks/WorkerThread.h"
#include "export/AvatarComposer.h"

#include <utility>

void PartPixels::Prefetch(const Picture& picture) {
    if (!picture || IsAhead(picture))
        return;
    ahead = picture;
    aheadRevision = picture->Revision();
    aheadJob = StartReading(*picture);
}

// Callers rule out a null picture first: with nothing prefetched, null equals `ahead` and the
// revision would be asked of no picture.
bool PartPixels::IsAhead(const Picture& picture) const {
    return picture == ahead && picture->Revision() == aheadRevision;
}

engine::BackgroundJob<std::vector<engine::Color>> PartPixels::StartReading(const engine::Texture& picture) {
    return worker.Run([snapshot = engine::TextureSnapshot::Of(picture)] { return snapshot.GetPixels(); });
}

engine::BackgroundJob<std::vector<engine::Color>> PartPixels::JobFor(const Picture& picture) {
    if (!IsAhead(picture))
        return StartReading(*picture);
    // Emptying `ahead` together with the job makes a second request for this picture start a new
    // reading.
    ahead.reset();
    return std::exchange(aheadJob, {});
}

engine::Task PartPixels::Read(const AvatarComposer& composer, size_t i, size_t j, std::vector<engine::Color>& pixels) {
    pixels.clear();
    for (Picture picture = composer.PictureOf(i, j); picture;) {
        auto reading = JobFor(picture);
        pixels = co_await reading;
        Picture now = composer.PictureOf(i, j);
        if (now == picture)
            co_return;
        picture = now;
        pixels.clear();
    }
}
