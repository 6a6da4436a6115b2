#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Label;
} // namespace engine

namespace platform {

// The plain pieces of the desktop's in-app system dialogs (the alert, the share sheet): a modal shade
// over the whole screen, a panel, labels and buttons, made of engine objects without app art.
class DialogWidgets {
public:
    static constexpr engine::Color panelColor{0.97f, 0.97f, 0.98f, 1};
    static constexpr engine::Color textColor{0.12f, 0.12f, 0.14f, 1};
    static constexpr engine::Color buttonColor{0.16f, 0.45f, 0.86f, 1};

    // An inactive object filling `parent` with a translucent shade that catches every press, so that
    // nothing behind it reacts while the dialog shows.
    static engine::GameObject& ModalShade(engine::Engine& engine, const std::string& name, engine::GameObject& parent);
    // A plain panel anchored at `anchor` of its parent (pivot there too), of `size` canvas units.
    static engine::GameObject& Panel(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 anchor,
                                     engine::Vec2 size);
    // A label across the panel's width, `height` units high, its top `top` units below the panel's top.
    static engine::Label& Text(engine::Engine& engine, const std::string& name, engine::GameObject& panel, float top,
                               float height, float fontSize);
    // A button named `name` showing `text`, centred at `centre` (units from the panel's bottom centre).
    static engine::Button& Button(engine::Engine& engine, const std::string& name, const std::string& text,
                                  engine::GameObject& panel, engine::Vec2 centre, engine::Vec2 size,
                                  std::function<void()> action);
};

} // namespace platform
