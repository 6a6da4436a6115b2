// The longest frame, in wall time, while the default avatar of the shipped catalogue is exported to the
// gallery as a person starts it: the menu's export button is tapped on a headless editor that runs on
// the real clock at 60 frames a second (each frame's work is timed, then the loop sleeps to the next
// frame's time), until the overlay is gone and the gallery's alert shows. Target: no frame longer than
// 1/30 s. The export's work shares the process's cores with nothing else, so run it on one core to see
// what a phone's busy core would see:
//
//     taskset -c 0 build/bench/ExportFrameBenchmark [benchmark options]

#include "PacedFrames.h"
#include "ShippedApp.h"

#include "export/TransparencyCapture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::InputEvent;

constexpr double kTargetMilliseconds = 1000.0 / 30;

engine::Vec2 CentreOf(engine::GameObject& object) {
    engine::Rect r = object.Transform().ScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// One export, frame by frame at 60 Hz: each frame's work in milliseconds, and the progress value last
// reported when the longest one ended.
struct ExportRecord {
    std::vector<double> milliseconds;
    float progressAtLongest = 0;

    double Longest() const {
        return milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end());
    }
};

ExportRecord RunOneExport() {
    ShippedApp app("export-frames", engine::FrameTiming::RealTime);
    engine::Engine& engine = app.Engine();
    TransparencyCapture& capture =
        *engine.Scene().FindActive("TransparencyCapture")->GetComponent<TransparencyCapture>();
    float progress = 0;
    capture.progressChanged.AddListener([&](float x) { progress = x; });

    ExportRecord frames;
    PacedFrames paced(engine);
    double longest = -1;
    auto frame = [&](auto before) {
        double ms = paced.Run(before);
        frames.milliseconds.push_back(ms);
        if (ms > longest) {
            longest = ms;
            frames.progressAtLongest = progress;
        }
    };
    auto nothing = [] {};

    app.Script().TapObject("menuButton");
    app.Script().Wait(0.5);
    // The export sheet opens first; the measured export starts with the press on its save button.
    app.Script().TapObject("ExportAvatar");
    app.Script().Wait(0.5);
    engine::GameObject* button = engine.Scene().FindActive("StartExport");
    if (!button)
        return frames;
    engine::Vec2 at = CentreOf(*button);
    frames.milliseconds.clear();
    longest = -1;
    frame([&] { engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, at)); });
    frame([&] { engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerUp, at)); });
    // The export of 12 images lasts about 7 s; a minute is far more than it may take.
    for (int i = 0; i < 60 * 60 && (engine.Scene().FindActive("exporter") || !engine.Scene().FindActive("AlertDialog"));
         ++i)
        frame(nothing);
    // A few more frames, for anything that finishes after the overlay has gone.
    for (int i = 0; i < 30; ++i)
        frame(nothing);
    return frames;
}

void ExportLongestFrame(benchmark::State& state) {
    double longest = 0;
    float progressAtLongest = 0;
    size_t frameCount = 0;
    for (auto _ : state) {
        ExportRecord run = RunOneExport();
        if (run.milliseconds.empty()) {
            state.SkipWithError("the menu shows no export button");
            return;
        }
        if (run.Longest() > longest) {
            longest = run.Longest();
            progressAtLongest = run.progressAtLongest;
        }
        frameCount += run.milliseconds.size();
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["progress_at_longest"] = progressAtLongest;
    state.counters["frames"] = benchmark::Counter(double(frameCount), benchmark::Counter::kAvgIterations);
}

BENCHMARK(ExportLongestFrame)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return RunFrameBenchmarks(argc, argv, [](const SummaryReporter& reporter) {
        std::optional<double> longest = reporter.Counter("ExportLongestFrame", "longest_frame_ms");
        std::optional<double> progress = reporter.Counter("ExportLongestFrame", "progress_at_longest");
        if (longest && progress)
            std::printf("\nLongest frame during an export: %.1f ms, after progress %.2f (target <= %.1f ms: %s)\n",
                        *longest, *progress, kTargetMilliseconds, *longest <= kTargetMilliseconds ? "met" : "missed");
    });
}
