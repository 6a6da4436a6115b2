/*
 * Takes an avatar from layers to a file in three steps: Plan reads the hub, Encode turns the plan
 * into bytes, and Write stores them. Only Plan touches the hub, so the later steps can run while
 * the hub moves on to another avatar. Pictures are composed at 1024 x 1024 and resized afterwards
 * if the choice asks for it.
 */
#include "render/AvatarRenderer.h"

#include "engine/image/StripedPngEncoder.h"
#include "engine/tasks/WorkerPool.h"
#include "export/AvatarComposer.h"
#include "model/Layers.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace render {

namespace {

constexpr int composedSide = 1024;

// Encodes a finished square picture, `side` x `side` x 4 bytes; Finish may run only after every
// stripe is done.
std::vector<uint8_t> EncodePng(std::span<const uint8_t> rgba, int side, engine::WorkerPool& pool) {
    engine::StripedPngEncoder encoder(side, side, BandComposer::bandRows);
    pool.ForEach(size_t(encoder.StripeCount()), [&](size_t k) { encoder.EncodeStripe(int(k), rgba); });
    return encoder.Finish();
}

} // namespace

std::unique_ptr<BandComposer> AvatarRenderer::Plan(const model::Layers& hub, const ExportChoice& choice,
                                                   engine::DebugLog& log) {
    AvatarComposer composer(choice.LayersOf(hub.loadedParts), log);
    AvatarComposer::Plan plan = composer.PlanAll(choice.background ? AvatarComposer::CanvasStart::BaseLayer
                                                                   : AvatarComposer::CanvasStart::Clear);
    // Only a picture with background needs a base layer; without one the canvas starts clear.
    if (choice.background && !plan.base)
        throw std::runtime_error("no layer of the catalogue has a 1024 x 1024 picture to be the canvas");
    return std::make_unique<BandComposer>(plan, log);
}

std::vector<uint8_t> AvatarRenderer::Encode(BandComposer& picture, const ExportChoice& choice,
                                            engine::WorkerPool& pool) {
    picture.Decode(pool);
    // One buffer of 1024 x 1024 x 4 = 4,194,304 bytes, shared by all bands, each composed by its
    // own task.
    std::vector<uint8_t> rgba(size_t(composedSide) * composedSide * 4);
    // A PNG of the composed size is filtered and deflated band by band, while each band is in the cache.
    const bool stripes = choice.size == composedSide && choice.format == ExportChoice::Format::Png;
    std::optional<engine::StripedPngEncoder> encoder;
    if (stripes)
        encoder.emplace(composedSide, composedSide, BandComposer::bandRows);
    // The encoder is cut by the same `bandRows` as the composer, so index t means the same rows to
    // both.
    pool.ForEach(BandComposer::bandCount, [&](size_t t) {
        picture.ComposeBand(int(t), rgba);
        if (encoder)
            encoder->EncodeStripe(int(t), rgba);
    });
    if (encoder)
        return encoder->Finish();
    // Reached by every JPEG, even at 1024, and by a PNG of another size, which can be encoded only
    // once the whole picture is composed and resized.
    std::vector<uint8_t> resized = choice.Resized(rgba);
    if (choice.format == ExportChoice::Format::Jpeg)
        return ExportChoice::EncodeJpegOnWhite(resized, choice.size);
    return EncodePng(resized, choice.size, pool);
}

void AvatarRenderer::Write(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    // "a.png" is written as "a.png.part" in the same directory, so the rename stays on one file
    // system. Two calls for one file must not overlap, as they would share this name.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw std::runtime_error(std::string("cannot be written: ") + std::strerror(errno));
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Closed before the test, because buffered bytes may fail to reach the file only now.
        out.close();
        if (!out) {
            std::error_code ignored;
            // A failure to remove is ignored, so that the caller hears of the write that failed.
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot be written whole: the disk may be full");
        }
    }
    std::error_code error;
    // The overload with an error code does not throw, which leaves room to remove the temporary
    // file first.
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw std::runtime_error("cannot be written: " + error.message());
    }
}

} // namespace render
