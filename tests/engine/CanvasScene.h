#pragma once

#include "EngineTestKit.h"

#include "engine/gui/Canvas.h"
#include "engine/input/InputEvent.h"

namespace enginetest {

// An engine on fakes with a canvas filling its 1080 x 1920 screen at scale 1, and a finger that presses,
// moves and releases at screen points (origin top-left), one frame each.
struct CanvasScene {
    TestEngine engine;
    engine::GameObject& canvas;

    CanvasScene() : canvas(engine->CreateObject("Canvas")) {
        canvas.AddComponent<engine::Canvas>();
        canvas.Transform().Stretch();
    }

    void Tap(engine::Vec2 at) {
        Send(engine::InputEvent::Type::PointerDown, at);
        Send(engine::InputEvent::Type::PointerUp, at);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Send(engine::InputEvent::Type::PointerDown, from);
        for (int i = 1; i <= steps; ++i)
            Send(engine::InputEvent::Type::PointerMove, engine::Vec2::Lerp(from, to, float(i) / float(steps)));
        Send(engine::InputEvent::Type::PointerUp, to);
    }
    void Send(engine::InputEvent::Type type, engine::Vec2 at) {
        engine->Inject(engine::InputEvent::Pointer(type, at));
        engine.Frames(1);
    }
};

} // namespace enginetest
