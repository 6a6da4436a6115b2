#pragma once

#include "engine/gui/kit/Widgets.h"

#include <string>

namespace engine {
class Engine;
}

namespace scene {

// The editor's texts on top of the engine's widget kit: the look of its labels, in the theme's text
// colour, their localisation and the direction they read in. The scene builders call it while the scene
// is built.
class SceneText {
public:
    // The theme's dark text, centred, shrinking down to half its size when it does not fit.
    static engine::TextStyle Style(float fontSize);
    // A label in that style filling a child named "Text", 12 units in from the edges of `parent`.
    static engine::Label& AddLabel(engine::GameObject& parent, const std::string& text, float fontSize);
    // When the object's name is a key of the string tables, the scene's LocalizationUI (on `sceneRoot`,
    // made on first use) writes the key's text into the object's label on its first frame.
    static void Localise(engine::GameObject& sceneRoot, engine::GameObject& object);
    // Whether the texts of the device language read from right to left, so that rows start on the right.
    static bool RightToLeft(engine::Engine& engine);
    // The side where a text of that direction starts.
    static engine::Side StartSide(bool rightToLeft) { return rightToLeft ? engine::Side::Right : engine::Side::Left; }
};

} // namespace scene
