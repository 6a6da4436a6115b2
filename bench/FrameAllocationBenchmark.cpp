// Heap allocations per frame of the headless editor on the shipped catalogue, once warmed up: an idle
// frame and a frame of a finger dragging the parts grid up and down (rows of cells are recycled on the
// way), each as the desktop, as Android with the simulated advertising SDK's banner on the screen (the SDK
// takes its turn every frame) and as Android in Germany once the consent question is answered; a frame of
// a finger dragging on the palette's colour square (the avatar's hair is recoloured every frame); and a
// frame of the unlock button's greeting, which moves it back and forth. The connectivity check pings the
// loopback address on a local network, as it pings its address on a phone. This binary counts every
// operator new of the process; each frame's count is the difference around it.
//
// A steady frame is one in which nothing but the user's input happened. Frames in which one of the
// app's timers had its own event (a wait of a time ended or a delayed call ran, such as a step of the
// connectivity check's cycle, or the promotional banner rotated) are counted apart: such an event may
// allocate, and it comes every 15 to 60 s. Targets, for the busiest steady frame measured: 0 per idle
// and per grid-scrolling frame, at most 1 per palette drag frame, 0 per frame of the greeting.
//
// Usage: FrameAllocationBenchmark [benchmark options]

#include "ShippedApp.h"
#include "SummaryReporter.h"

#include "ads/OfflineAds.h"
#include "engine/gui/ScrollRect.h"
#include "scene/UnlockButtonPulse.h"
#include "ui/ColorPicker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>

namespace {

std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    size = std::max<std::size_t>(size, 1);
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

} // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size, alignof(std::max_align_t)))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* memory = Allocate(size, static_cast<std::size_t>(alignment)))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size, alignof(std::max_align_t));
}
// Not inlined, so that the compiler does not see a free of memory from operator new at the call sites.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace {

using engine::InputEvent;
using engine::Vec2;

constexpr int kWarmUpFrames = 240;

// The app's timers, as far as a frame can tell whether one of them had its own event in it: the engine
// counts the waits of a time that ended and the delayed calls that ran; the promotional banner times
// its rotation itself, from its every-frame call.
class AppTimers {
public:
    struct Mark {
        uint64_t wakeUps = 0;
        float bannerRotated = 0;
    };

    explicit AppTimers(engine::Engine& engine) : engine(engine) {
        if (engine::GameObject* strip = engine.Scene().FindActive("BannerStrip"))
            banner = strip->GetComponent<ads::OfflineAds>();
    }
    Mark Now() const { return {engine.Tasks().TimedWakeUps(), banner ? banner->LastUpdateBanner : 0}; }
    static bool FiredBetween(const Mark& before, const Mark& after) {
        return after.wakeUps != before.wakeUps || after.bannerRotated != before.bannerRotated;
    }

private:
    engine::Engine& engine;
    const ads::OfflineAds* banner = nullptr;
};

// The allocations of each measured frame: for the steady ones their sum and the most in one frame, for
// those with a timer's event their number and the most in one.
class FrameCounts {
public:
    explicit FrameCounts(engine::Engine& engine) : timers(engine) {}

    template <class Frame> void Measure(Frame frame) {
        AppTimers::Mark before = timers.Now();
        uint64_t allocatedBefore = allocations.load(std::memory_order_relaxed);
        frame();
        uint64_t made = allocations.load(std::memory_order_relaxed) - allocatedBefore;
        if (AppTimers::FiredBetween(before, timers.Now())) {
            ++timerFrames;
            mostInATimerFrame = std::max(mostInATimerFrame, made);
            return;
        }
        ++steadyFrames;
        steadyTotal += made;
        mostInASteadyFrame = std::max(mostInASteadyFrame, made);
    }
    void Report(benchmark::State& state) const {
        state.counters["allocs/frame"] = steadyFrames ? double(steadyTotal) / double(steadyFrames) : 0;
        state.counters["most_in_a_frame"] = double(mostInASteadyFrame);
        state.counters["timer_frames"] = double(timerFrames);
        state.counters["most_in_a_timer_frame"] = double(mostInATimerFrame);
    }

private:
    AppTimers timers;
    uint64_t steadyFrames = 0;
    uint64_t steadyTotal = 0;
    uint64_t mostInASteadyFrame = 0;
    uint64_t timerFrames = 0;
    uint64_t mostInATimerFrame = 0;
};

// Where and as what the app runs. In a region whose users are asked for consent, the benchmark answers
// the question as a person would before it measures anything; on a phone it waits until the advertising
// SDK's banner is on the screen, which the editor shows a few seconds after the start.
struct Setting {
    engine::PlatformKind platform = engine::PlatformKind::Desktop;
    std::string region = "US";
    bool asked = false;
    bool sdkBanner = false;
};

const Setting desktop{};
const Setting android{.platform = engine::PlatformKind::Android, .sdkBanner = true};
const Setting androidInGermany{
    .platform = engine::PlatformKind::Android, .region = "DE", .asked = true, .sdkBanner = true};

// The shipped app as this benchmark runs it: the connectivity check pings the loopback address on a
// local network, so that its whole cycle runs, ping included.
class PingingApp : public ShippedApp {
public:
    PingingApp(const std::string& name, const Setting& setting = desktop)
        : ShippedApp(name, engine::FrameTiming::Simulated, [&setting](launch::LaunchOptions& options) {
              options.platform = setting.platform;
              options.region = setting.region;
              options.network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
              options.sceneValues.push_back("InternetChecker.pingAddress=127.0.0.1");
          }) {
        if (setting.asked) {
            Script().Wait(1);
            Script().TapObject("gdpryes");
            Script().Frames(1);
        }
        for (int second = 0; setting.sdkBanner && !Shows("TestBanner") && second < 20; ++second)
            Script().Wait(1);
        ready = !Shows("gdpryes") && (!setting.sdkBanner || Shows("TestBanner"));
    }
    // The editor is in front, with the SDK's banner where one is expected: measuring may start.
    bool Ready() const { return ready; }

private:
    bool Shows(const std::string& name) { return Engine().Scene().FindActive(name) != nullptr; }

    bool ready = false;
};

// A finger held down at `from`, moving each frame along a vertical line up and down by `reach` pixels
// over `period` frames.
class Swing {
public:
    Swing(engine::Engine& engine, Vec2 from, float reach, int period)
        : engine(engine), from(from), reach(reach), period(period) {
        engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, from));
        engine.RunFrame();
    }
    ~Swing() { engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerUp, last)); }
    void Frame() {
        float phase = float(step++ % period) / float(period);
        float wave = 1 - std::abs(2 * phase - 1); // 0 to 1 and back
        last = {from.x, from.y - reach * wave};
        engine.Inject(InputEvent::Pointer(InputEvent::Type::PointerMove, last));
        engine.RunFrame();
    }

private:
    engine::Engine& engine;
    Vec2 from;
    Vec2 last;
    float reach;
    int period;
    int step = 0;
};

// Warms the swing up, then counts the allocations of each of its frames.
void MeasureSwing(benchmark::State& state, engine::Engine& engine, Swing& swing) {
    for (int i = 0; i < kWarmUpFrames; ++i)
        swing.Frame();
    FrameCounts counts(engine);
    for (auto _ : state)
        counts.Measure([&] { swing.Frame(); });
    counts.Report(state);
}

void IdleFrame(benchmark::State& state, const Setting& setting) {
    PingingApp app("alloc-idle", setting);
    if (!app.Ready()) {
        state.SkipWithError("the editor is not in front as expected");
        return;
    }
    app.Script().Wait(4);
    FrameCounts counts(app.Engine());
    for (auto _ : state)
        counts.Measure([&] { app.Engine().RunFrame(); });
    counts.Report(state);
}

void GridScrollFrame(benchmark::State& state, const Setting& setting) {
    PingingApp app("alloc-grid", setting);
    app.Script().Wait(1);
    engine::GameObject* grid = app.Engine().Scene().FindActive("tableViewController");
    if (!grid || !app.Ready()) {
        state.SkipWithError("no parts grid in front");
        return;
    }
    const engine::Rect view = grid->Transform().ScreenRect();
    // Down from near the bottom to near the top and back: several rows of cells leave and come back.
    Swing swing(app.Engine(), {view.x + view.width / 2, view.y + view.height * 0.9f}, view.height * 0.8f, 90);
    MeasureSwing(state, app.Engine(), swing);
}

void PaletteDragFrame(benchmark::State& state) {
    PingingApp app("alloc-palette");
    app.Script().Wait(1);
    app.Script().TapObject("Icon hair", 1);
    app.Script().Wait(1);
    engine::GameObject* square = app.Engine().Scene().FindActive("SVSquare");
    if (!square) {
        state.SkipWithError("no colour square on screen");
        return;
    }
    const engine::Rect area = square->Transform().ScreenRect();
    Swing swing(app.Engine(), {area.x + area.width * 0.4f, area.y + area.height * 0.9f}, area.height * 0.8f, 64);
    MeasureSwing(state, app.Engine(), swing);
}

// Frames of the unlock button's greeting. Each greeting warms up unmeasured; once it ends, the button is
// shown afresh, which greets again.
void UnlockGreetingFrame(benchmark::State& state) {
    PingingApp app("alloc-greeting");
    app.Script().Wait(1.1);
    engine::GameObject* button = app.Engine().Scene().FindActive("unlockButton");
    if (!button) {
        state.SkipWithError("no unlock button on screen");
        return;
    }
    const auto& pulse = *button->GetComponent<scene::UnlockButtonPulse>();
    FrameCounts counts(app.Engine());
    for (auto _ : state) {
        if (!pulse.Greeting()) {
            button->SetActive(false);
            button->SetActive(true);
            app.Script().Frames(3);
        }
        counts.Measure([&] { app.Engine().RunFrame(); });
    }
    counts.Report(state);
}

BENCHMARK_CAPTURE(IdleFrame, Desktop, desktop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleFrame, Android, android)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(IdleFrame, AndroidInGermany, androidInGermany)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridScrollFrame, Desktop, desktop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridScrollFrame, Android, android)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(GridScrollFrame, AndroidInGermany, androidInGermany)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaletteDragFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnlockGreetingFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Target {
        const char* name;
        double limit;
    };
    const Target targets[] = {{"IdleFrame/Desktop", 0},          {"IdleFrame/Android", 0},
                              {"IdleFrame/AndroidInGermany", 0}, {"GridScrollFrame/Desktop", 0},
                              {"GridScrollFrame/Android", 0},    {"GridScrollFrame/AndroidInGermany", 0},
                              {"PaletteDragFrame", 1},           {"UnlockGreetingFrame", 0}};
    // A frame meets its target when even the busiest steady frame measured does.
    std::printf("\nHeap allocations per steady frame after warm-up, and in the frames of the app's timers:\n");
    for (const Target& target : targets) {
        std::optional<double> perFrame = reporter.Counter(target.name, "allocs/frame");
        std::optional<double> most = reporter.Counter(target.name, "most_in_a_frame");
        std::optional<double> timerFrames = reporter.Counter(target.name, "timer_frames");
        std::optional<double> mostInATimerFrame = reporter.Counter(target.name, "most_in_a_timer_frame");
        if (!perFrame || !most || !timerFrames || !mostInATimerFrame)
            continue;
        std::printf("  %-32s %6.2f per frame, at most %3.0f in one (target <= %.0f: %s); %.0f timer frames, at most "
                    "%.0f in one\n",
                    target.name, *perFrame, *most, target.limit, *most <= target.limit ? "met" : "missed", *timerFrames,
                    *mostInATimerFrame);
    }
    benchmark::Shutdown();
    return 0;
}
