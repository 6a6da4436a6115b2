#pragma once

#include "engine/math/Color.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Label;
} // namespace engine

namespace scene {

class InterfaceArt;

// How a pictogram button looks: the button art's tint, the pictogram "icon_" + pictogram, its side and
// its distance from the left edge, and the caption's font size and object name.
struct PictogramButtonLook {
    engine::Color color = engine::Color::White();
    std::string pictogram{};
    float iconSide = 80;
    float iconInset = 28;
    float fontSize = 40;
    std::string captionName = "Text";
};

// A wide button of the interface's button art with a pictogram on its left and a bold caption in the
// rest, in the app's text look: the editor's unlock button and the slot window's more-slots button.
class PictogramButton {
public:
    // Makes `object` such a button, calling `onClick` when pressed; returns the caption, empty.
    static engine::Label& Build(engine::GameObject& object, InterfaceArt& art, const PictogramButtonLook& look,
                                std::function<void()> onClick);
};

} // namespace scene
