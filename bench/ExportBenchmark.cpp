// The export's streaming work on a full 1024 x 1024 layer, each against a plain copy of the same
// bytes measured in the same run: tint and blend (canvas read and written, part read) and the 8-bit
// texture read into floats and written back. Prints the ratios at the end.

#include "engine/app/DebugLog.h"
#include "engine/image/Texture.h"
#include "export/TransparencyCapture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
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

// Medians of several runs, since the machine is shared and one run can be disturbed.
#define EXPORT_BENCHMARK(name)                                                                                         \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)
EXPORT_BENCHMARK(CopyBaseline);
EXPORT_BENCHMARK(ColorizeThenMerge);
EXPORT_BENCHMARK(MergeOnly);
EXPORT_BENCHMARK(MergeColorized);
EXPORT_BENCHMARK(TextureRead);
EXPORT_BENCHMARK(TextureWrite);

// The console report, keeping each benchmark's median real time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                seconds[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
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
    return 0;
}
