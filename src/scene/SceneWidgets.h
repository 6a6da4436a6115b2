#pragma once

#include "engine/image/Sprite.h"
#include "engine/math/Color.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Label;
class RectTransform;
} // namespace engine

namespace scene {

// The small pieces the scene builders put together: images that fill their object, filling children,
// text labels and labelled buttons. Builders of the editor's panels call them while the scene is built.
class SceneWidgets {
public:
    // An image that fills its object, sliced when its art has borders; plain colour when the art is missing.
    static engine::Image& AddImage(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Color colour, bool raycastTarget = false);
    // A child that fills its parent, `inset` units in from every edge.
    static engine::GameObject& Filling(engine::Engine& engine, const std::string& name, engine::GameObject& parent,
                                       float inset = 0);
    // A label filling a child named "Text", dark and centred.
    static engine::Label& AddLabel(engine::Engine& engine, engine::GameObject& parent, const std::string& text,
                                   float fontSize);
    // A button on `object` drawn with `art`, its label in a "Text" child; a press calls `onClick`.
    static engine::Button& MakeButton(engine::GameObject& object, std::shared_ptr<engine::Sprite> art,
                                      const std::string& text, std::function<void()> onClick);
    // Places a rectangle by its top-left corner, in units from the top-left corner of its parent; a
    // negative size counts as 0. Does nothing without a rectangle.
    static void PlaceTopLeft(engine::RectTransform* rect, float x, float y, float width, float height);
    // When the object's name is a key of the string tables, the scene's LocalizationUI (on `sceneRoot`,
    // made on first use) writes the key's text into the object's label on its first frame.
    static void Localise(engine::GameObject& sceneRoot, engine::GameObject& object);
};

} // namespace scene
