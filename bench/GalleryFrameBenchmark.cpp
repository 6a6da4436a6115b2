// The longest frame, in wall time, while the picture list fills with the thumbnails of a folder of large
// photos (4000 x 3000 PNG), as a person opens it from the background's gallery cell on a headless editor
// that runs on the real clock at 60 frames a second, until every row shows its thumbnail. Beside it, in
// the same run, the baseline: one such thumbnail decoded on the main thread, which is what a frame cost
// when the list decoded one a frame itself. Target: no frame longer than 1/30 s. Run it on one core to
// see what a phone's busy core would see:
//
//     taskset -c 0 build/bench/GalleryFrameBenchmark [benchmark options]

#include "PacedFrames.h"
#include "ShippedApp.h"

#include "engine/gui/Image.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "ui/GalleryList.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

namespace {

constexpr double kTargetMilliseconds = 1000.0 / 30;
constexpr int kPictures = 8;

// A photo-sized PNG with smooth gradients and fine grain, which compresses as poorly as a photo.
const std::vector<uint8_t>& LargePhoto() {
    static const std::vector<uint8_t> png = [] {
        constexpr int width = 4000, height = 3000;
        std::vector<uint8_t> rgba(size_t(width) * height * 4);
        uint32_t grain = 12345;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                grain = grain * 1664525u + 1013904223u;
                uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
                int noise = int(grain >> 28);
                p[0] = uint8_t((x * 255 / width + noise) & 0xFF);
                p[1] = uint8_t((y * 255 / height + noise) & 0xFF);
                p[2] = uint8_t(((x + y) * 127 / (width + height) + noise) & 0xFF);
                p[3] = 255;
            }
        return engine::ImageCodec::EncodePng(rgba, width, height, false);
    }();
    return png;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct FillRecord {
    double longest = 0;
    size_t frames = 0;
    bool filled = false;
};

int ThumbnailsShown(engine::Engine& engine) {
    int shown = 0;
    for (size_t k = 0; engine::GameObject* item = engine.Scene().FindActive("GalleryItem", k); ++k)
        if (engine::GameObject* tile = item->FindChild("Thumbnail"))
            shown += tile->GetComponent<engine::Image>()->GetSprite() != nullptr;
    return shown;
}

FillRecord FillOnce() {
    ShippedApp app("gallery-frames", engine::FrameTiming::RealTime);
    std::filesystem::create_directories(app.GalleryFolder());
    for (int i = 0; i < kPictures; ++i)
        WriteBytes(app.GalleryFolder() / ("photo-" + std::to_string(i) + ".png"), LargePhoto());
    engine::Engine& engine = app.Engine();
    PacedFrames paced(engine);
    FillRecord record;
    // The background's first cell is the gallery's: choosing it opens the list.
    paced.Run([&] { app.Hub().ChangePart(0); });
    for (int i = 0; i < 60 * 60 && ThumbnailsShown(engine) < kPictures; ++i) {
        record.longest = std::max(record.longest, paced.Run());
        ++record.frames;
    }
    record.filled = ThumbnailsShown(engine) == kPictures;
    return record;
}

void GalleryLongestFrame(benchmark::State& state) {
    LargePhoto();
    FillRecord worst;
    for (auto _ : state) {
        FillRecord run = FillOnce();
        if (!run.filled) {
            state.SkipWithError("the list did not show every thumbnail within a minute");
            return;
        }
        worst.longest = std::max(worst.longest, run.longest);
        worst.frames += run.frames;
    }
    state.counters["longest_frame_ms"] = worst.longest;
    state.counters["frames"] = benchmark::Counter(double(worst.frames), benchmark::Counter::kAvgIterations);
}

// What a frame of the list cost when it decoded a thumbnail itself: reading the file, decoding it to a
// thumbnail and making its texture, on the main thread.
void ThumbnailOnTheMainThread(benchmark::State& state) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "avatar-bench-gallery-photo.png";
    WriteBytes(file, LargePhoto());
    for (auto _ : state) {
        std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
        engine::ImageCodec::Picture picture =
            engine::ImageCodec::DecodeThumbnail(*bytes, ui::GalleryList::thumbnailSide);
        engine::Texture texture(picture.width, picture.height);
        texture.SetBytes(picture.rgba);
        benchmark::DoNotOptimize(texture);
    }
    std::filesystem::remove(file);
}

BENCHMARK(GalleryLongestFrame)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(ThumbnailOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(argc, argv, [](const SummaryReporter& reporter) {
        std::optional<double> longest = reporter.Counter("GalleryLongestFrame", "longest_frame_ms");
        std::optional<double> baseline = reporter.Seconds("ThumbnailOnTheMainThread");
        if (longest && baseline)
            std::printf("\nLongest frame while %d photos fill the list: %.1f ms; a thumbnail decoded in the frame "
                        "(the list before): %.1f ms, %.1f times as long (target <= %.1f ms: %s)\n",
                        kPictures, *longest, *baseline * 1000, *baseline * 1000 / *longest, kTargetMilliseconds,
                        *longest <= kTargetMilliseconds ? "met" : "missed");
    });
}
