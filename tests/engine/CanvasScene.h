#pragma once

#include "EngineTestKit.h"

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/input/InputEvent.h"

#include <string>
#include <vector>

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

    // A button of the given size centred at a point of the canvas (origin at its centre, y up), whose
    // clicks add its name to `clicks`.
    engine::Button& AddButton(const std::string& name, engine::GameObject& parent, engine::Vec2 centre,
                              engine::Vec2 size, std::vector<std::string>& clicks) {
        engine::GameObject& object = engine->CreateObject(name, &parent);
        object.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        object.Transform().SetSizeDelta(size);
        object.Transform().SetAnchoredPosition(centre);
        auto& image = object.AddComponent<engine::Image>();
        auto& button = object.AddComponent<engine::Button>();
        button.SetTargetGraphic(&image);
        button.onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    void Press(engine::Vec2 at) { Send(engine::InputEvent::Type::PointerDown, at); }
    void Move(engine::Vec2 to) { Send(engine::InputEvent::Type::PointerMove, to); }
    void Release(engine::Vec2 at) { Send(engine::InputEvent::Type::PointerUp, at); }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move(engine::Vec2::Lerp(from, to, float(i) / float(steps)));
        Release(to);
    }
    void Send(engine::InputEvent::Type type, engine::Vec2 at) {
        engine->Inject(engine::InputEvent::Pointer(type, at));
        engine.Frames(1);
    }
};

} // namespace enginetest
