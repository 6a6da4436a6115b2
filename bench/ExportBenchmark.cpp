// The export's streaming work on a full 1024 x 1024 layer, each against a plain copy of the same
// bytes measured in the same run: tint and blend (canvas read and written, part read) and the 8-bit
// texture read into floats and written back; and the whole composition of the default avatar of the
// shipped catalogue without the export's pauses, against one copy per image composed. Prints the
// ratios at the end. Before the benchmarks, one real export runs in the headless app and the peak
// resident memory of the process is read before and after it (target: under 200 MiB).

#include "engine/Engine.h"
#include "engine/app/DebugLog.h"
#include "engine/image/Texture.h"
#include "export/AvatarComposer.h"
#include "export/TransparencyCapture.h"
#include "launch/AppSession.h"
#include "launch/LaunchOptions.h"
#include "model/Layers.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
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

// The headless app on the shipped catalogue with its first frame run: the default avatar is on screen.
class ShippedApp {
public:
    ShippedApp() {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("avatar-bench-export-" + std::to_string(seed()));
        launch::LaunchOptions options;
        options.headless = true;
        options.assetsFolder = AVATAR_ASSETS_DIR;
        options.dataFolder = folder / "data";
        options.galleryFolder = folder / "gallery";
        options.seed = 1;
        options.echoLog = false;
        session = std::make_unique<launch::AppSession>(options);
        session->Engine().RunFrame();
    }
    ~ShippedApp() {
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    engine::Engine& Engine() { return session->Engine(); }
    model::Layers& Hub() { return *Engine().Scene().FindActive("Layers")->GetComponent<model::Layers>(); }

private:
    std::filesystem::path folder;
    std::unique_ptr<launch::AppSession> session;
};

size_t ImagesOf(const std::vector<model::Layer*>& layers) {
    size_t images = 0;
    for (const model::Layer* layer : layers)
        images += layer->images.size();
    return images;
}

void ComposeDefaultAvatar(benchmark::State& state) {
    ShippedApp app;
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
    ShippedApp app;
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

// Medians of several runs, since the machine is shared and one run can be disturbed.
#define EXPORT_BENCHMARK(name)                                                                                         \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)
EXPORT_BENCHMARK(CopyBaseline);
EXPORT_BENCHMARK(ColorizeThenMerge);
EXPORT_BENCHMARK(MergeOnly);
EXPORT_BENCHMARK(MergeColorized);
EXPORT_BENCHMARK(TextureRead);
EXPORT_BENCHMARK(TextureWrite);
EXPORT_BENCHMARK(ComposeDefaultAvatar);

// The console report, keeping each benchmark's median real time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    std::map<std::string, double> imageCounts;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
                if (auto images = run.counters.find("images"); images != run.counters.end())
                    imageCounts[run.run_name.function_name] = images->second;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    MeasureExportMemory();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto baseline = reporter.seconds.find("CopyBaseline");
    if (baseline == reporter.seconds.end())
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
    std::printf("\nMedian time as a ratio to a copy of the same 16 MiB (%.3f ms):\n", baseline->second * 1e3);
    for (const Target& target : targets) {
        auto found = reporter.seconds.find(target.name);
        if (found == reporter.seconds.end())
            continue;
        double ratio = found->second / baseline->second;
        std::printf("  %-18s %5.2fx  (target <= %.1fx: %s)\n", target.name, ratio, target.limit,
                    ratio <= target.limit ? "met" : "missed");
    }
    // The whole composition reads each image's texture into floats and blends it: about one texture
    // read and one blend per image, so it is set against that many copies.
    if (auto whole = reporter.seconds.find("ComposeDefaultAvatar"); whole != reporter.seconds.end()) {
        double images = reporter.imageCounts["ComposeDefaultAvatar"];
        std::printf("  %-18s %6.1f ms for %.0f images: %.2fx a copy per image (target <= %.1fx: %s)\n",
                    "ComposeDefaultAvatar", whole->second * 1e3, images, whole->second / (images * baseline->second),
                    3.5, whole->second / (images * baseline->second) <= 3.5 ? "met" : "missed");
    }
    return 0;
}
