#pragma once

#include "engine/gui/kit/Widgets.h"
#include "localization/Keys.h"

#include <functional>
#include <string>
#include <vector>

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
    // The text of `key` with its placeholders filled by `values`; empty where the table lacks it.
    static std::string Text(engine::Engine& engine, localization::Keys key, const std::vector<std::string>& values = {});
    // Gives `object` the accessibility label of `key`, its placeholders filled by what `values` gives
    // (none: no placeholders), looked up each time it is asked for, once the table has loaded with the
    // scene; empty where the table lacks it (a test's small catalogue).
    static void Describe(engine::GameObject& object, localization::Keys key,
                         std::function<std::vector<std::string>()> values = nullptr);
    // What a layer of the catalogue is called: the text of the key "layer" + title, or the title itself
    // where the table has none (a catalogue's layer the tables do not know).
    static std::string LayerName(engine::Engine& engine, const std::string& title);
    // Whether the texts of the device language read from right to left, so that rows start on the right.
    static bool RightToLeft(engine::Engine& engine);
    // The side where a text of that direction starts.
    static engine::Side StartSide(bool rightToLeft) { return rightToLeft ? engine::Side::Right : engine::Side::Left; }
};

} // namespace scene
