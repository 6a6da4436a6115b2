// One finger move on the colour picker, headless with the real text rasterizer, against an idle frame
// of the same panel: a move in the square changes the colour, the labels, the hex field and the RGB
// ramps but never repaints the square; a move on the hue strip also repaints the square's small
// texture. Both must stay well inside one frame at 60 Hz, so that a drag follows the finger; the idle
// frame shows how much of that is the picker's own work.
//
// Usage: ColorPickerBenchmark [benchmark options]

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/backend/SystemServices.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/gui/Canvas.h"
#include "launch/PlatformBackends.h"
#include "scene/ColorPickerBuilder.h"
#include "ui/ColorPicker.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using engine::InputEvent;
using engine::Vec2;

// The picker in a 1000 x 700 panel on a portrait screen, with a press held down on one of its parts.
struct PickerBench {
    launch::PlatformBackends backends; // declared first: the engine goes before its backends
    std::unique_ptr<engine::Engine> engine;
    ui::ColorPicker* picker = nullptr;

    PickerBench() {
        launch::LaunchOptions options;
        options.headless = true;
        backends = launch::CreatePlatformBackends(options);
        engine = std::make_unique<engine::Engine>(engine::EngineOptions{}, backends.ForEngine());
        engine->Log().SetEcho(false);
        engine::GameObject& canvas = engine->CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& panel = engine->CreateObject("Content", &canvas);
        panel.Transform().SetSizeDelta({1000, 700});
        picker = &scene::BuildColorPicker(*engine, panel);
        picker->SetColor({0.8f, 0.4f, 0.2f, 1});
        engine->RunFrame();
        engine->RunFrame();
    }

    // A point at fractions of a part's rectangle, from its bottom-left corner.
    static Vec2 At(const engine::RectTransform& rect, float fx, float fy) {
        engine::Rect r = rect.ScreenRect();
        return {r.x + fx * r.width, r.y + (1 - fy) * r.height};
    }
    void Send(InputEvent::Type type, Vec2 at) {
        engine->Inject(InputEvent::Pointer(type, at));
        engine->RunFrame();
    }
};

void IdleFrame(benchmark::State& state) {
    PickerBench bench;
    for (auto _ : state)
        bench.engine->RunFrame();
}

// Moves back and forth along a part with the press held, one move a frame.
void Moves(benchmark::State& state, const engine::RectTransform& part, bool vertical, PickerBench& bench) {
    bench.Send(InputEvent::Type::PointerDown, PickerBench::At(part, 0.5f, 0.5f));
    int step = 0;
    for (auto _ : state) {
        float along = 0.1f + 0.8f * static_cast<float>(step++ % 64) / 63;
        Vec2 at = vertical ? PickerBench::At(part, 0.5f, along) : PickerBench::At(part, along, 0.6f);
        bench.Send(InputEvent::Type::PointerMove, at);
    }
    bench.Send(InputEvent::Type::PointerUp, PickerBench::At(part, 0.5f, 0.5f));
}

void SquareMove(benchmark::State& state) {
    PickerBench bench;
    Moves(state, bench.picker->svSquare->Transform(), false, bench);
}

void HueMove(benchmark::State& state) {
    PickerBench bench;
    Moves(state, bench.picker->hueTrack->Transform(), true, bench);
}

BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(SquareMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(HueMove)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
