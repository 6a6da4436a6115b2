// The export's streaming work on a full 1024 x 1024 layer, each against a plain copy of the same
// bytes measured in the same run: tint and blend (canvas read and written, part read) and the 8-bit
// texture read into floats and written back; and the whole composition of the default avatar of the
// shipped catalogue without the export's pauses, against one copy per image composed. Prints the
// ratios at the end. Before the benchmarks, one real export runs in the headless app and the peak
// resident memory of the process is read before and after it (target: under 200 MiB).
//
// Usage: ExportBenchmark [benchmark options]; by default 7 repetitions, reported as aggregates, which
// --benchmark_repetitions and --benchmark_report_aggregates_only change.

#include "ShippedApp.h"
#include "SummaryReporter.h"

#include "engine/app/DebugLog.h"
#include "engine/image/Texture.h"
#include "export/AvatarComposer.h"
#include "export/TransparencyCapture.h"
#include "model/Layers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using engine::Color;

namespace {

constexpr int side = TransparencyCapture::canvasSide;
constexpr size_t pixelCount = size_t(side) * side;

// A canvas and a part of full size whose alphas cover the blend's cases (empty, partial, opaque).
struct Layers {
    std::vector<Color> canvas;
    std::vector<Color> part;
    engine::DebugLog log;

    Layers() : canvas(pixelCount), part(pixelCount) {
        const float alphas[] = {0, 0.25f, 0.5f, 1};
        for (size_t i = 0; i < pixelCount; ++i) {
            canvas[i] = {0.2f, 0.4f, 0.6f, alphas[(i / 7) % 4]};
            part[i] = {0.9f, 0.5f, 0.1f, alphas[(i / 3) % 4]};
        }
        log.SetEcho(false);
    }
};

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(pixelCount * sizeof(Color)));
}

void CopyBaseline(benchmark::State& state) {
    Layers layers;
    for (auto _ : state) {
        std::memcpy(layers.canvas.data(), layers.part.data(), pixelCount * sizeof(Color));
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}

void ColorizeThenMerge(benchmark::State& state) {
    Layers layers;
    // Alternating a colour and its inverse keeps the part's values from shrinking into denormals.
    const Color tints[] = {{0.5f, 0.5f, 0.5f, 0.5f}, {2, 2, 2, 2}};
    int round = 0;
    for (auto _ : state) {
        TransparencyCapture::colorize(layers.part, tints[round++ & 1]);
        TransparencyCapture::Merge(layers.canvas, layers.part, 0, 0, side, layers.log);
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}

void MergeOnly(benchmark::State& state) {
    Layers layers;
    for (auto _ : state) {
        TransparencyCapture::Merge(layers.canvas, layers.part, 0, 0, side, layers.log);
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}

void MergeColorized(benchmark::State& state) {
    Layers layers;
    for (auto _ : state) {
        TransparencyCapture::MergeColorized(layers.canvas, layers.part, {0.5f, 0.7f, 0.9f, 0.8f}, 0, 0, side,
                                            layers.log);
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}

void TextureRead(benchmark::State& state) {
    engine::Texture texture(side, side);
    for (auto _ : state) {
        std::vector<Color> pixels = texture.GetPixels();
        benchmark::DoNotOptimize(pixels.data());
    }
    SetBytes(state);
}

void TextureWrite(benchmark::State& state) {
    engine::Texture texture(side, side);
    Layers layers;
    for (auto _ : state) {
        texture.SetPixels(layers.canvas);
        benchmark::ClobberMemory();
    }
    SetBytes(state);
}

size_t ImagesOf(const std::vector<model::Layer*>& layers) {
    size_t images = 0;
    for (const model::Layer* layer : layers)
        images += layer->images.size();
    return images;
}

void ComposeDefaultAvatar(benchmark::State& state) {
    ShippedApp app("export");
    model::Layers& hub = app.Hub();
    engine::Texture picture(side, side, engine::TextureFormat::ARGB32);
    for (auto _ : state) {
        AvatarComposer composer(hub.loadedParts, app.Engine().Log());
        picture.SetPixels(composer.ComposeAll());
        benchmark::ClobberMemory();
    }
    state.counters["images"] = double(ImagesOf(hub.loadedParts));
}

// The peak resident memory of this process so far, in MiB, from the kernel's account of it.
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    }
    return -1;
}

// Runs one export of the default avatar as a user's press would, frame by frame with its pauses.
void MeasureExportMemory() {
    ShippedApp app("export-memory");
    double before = PeakResidentMiB();
    app.Hub().ExportAvatar();
    int frames = 0;
    while (app.Engine().Scene().FindActive("exporter") && frames < 60 * 120) {
        app.Engine().RunFrame();
        ++frames;
    }
    double after = PeakResidentMiB();
    std::printf("Peak resident memory: %.1f MiB after start-up, %.1f MiB after one export of %zu images "
                "(%d frames; target < 200 MiB: %s)\n\n",
                before, after, ImagesOf(app.Hub().loadedParts), frames, after < 200 ? "met" : "missed");
}

BENCHMARK(CopyBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(ColorizeThenMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(MergeOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(MergeColorized)->Unit(benchmark::kMillisecond);
BENCHMARK(TextureRead)->Unit(benchmark::kMillisecond);
BENCHMARK(TextureWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(ComposeDefaultAvatar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Medians of several runs by default, since the machine is shared and one run can be disturbed; the
    // command line's own repetitions and report flags win.
    char repetitions[] = "--benchmark_repetitions=7";
    char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    std::vector<char*> arguments = WithDefaultFlags(argc, argv, {repetitions, aggregatesOnly});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    MeasureExportMemory();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::optional<double> baseline = reporter.Seconds("CopyBaseline");
    if (!baseline)
        return 0;
    struct Target {
        const char* name;
        double limit;
    };
    const Target targets[] = {{"ColorizeThenMerge", 1.5},
                              {"MergeOnly", 1.5},
                              {"MergeColorized", 1.5},
                              {"TextureRead", 2},
                              {"TextureWrite", 2}};
    std::printf("\nMedian time as a ratio to a copy of the same 16 MiB (%.3f ms):\n", *baseline * 1e3);
    for (const Target& target : targets) {
        std::optional<double> seconds = reporter.Seconds(target.name);
        if (!seconds)
            continue;
        double ratio = *seconds / *baseline;
        std::printf("  %-18s %5.2fx  (target <= %.1fx: %s)\n", target.name, ratio, target.limit,
                    ratio <= target.limit ? "met" : "missed");
    }
    // The whole composition reads each image's texture into floats and blends it: about one texture
    // read and one blend per image, so it is set against that many copies.
    std::optional<double> whole = reporter.Seconds("ComposeDefaultAvatar");
    std::optional<double> images = reporter.Counter("ComposeDefaultAvatar", "images");
    if (whole && images) {
        double ratio = *whole / (*images * *baseline);
        std::printf("  %-18s %6.1f ms for %.0f images: %.2fx a copy per image (target <= %.1fx: %s)\n",
                    "ComposeDefaultAvatar", *whole * 1e3, *images, ratio, 3.5, ratio <= 3.5 ? "met" : "missed");
    }
    benchmark::Shutdown();
    return 0;
}
