#pragma once

namespace engine {
class Button;
class Engine;
class GameObject;
class RectTransform;
} // namespace engine

namespace model {
class Layers;
}

namespace scene {

class InterfaceArt;

// The palette's part of the editor: the row `colorsContainer` of colour buttons along the top of the
// colour picker's area, and their template `colorPrefab` (a round swatch button with the colour's red,
// green and blue on three lines of its "Text" label), kept among the inactive templates. EditorScene
// builds it and hands both to the hub, which gives them to every palette tab.
class PaletteAreaBuilder {
public:
    engine::RectTransform* colorsContainer = nullptr;
    engine::Button* colorPrefab = nullptr;

    static PaletteAreaBuilder Build(engine::Engine& engine, engine::GameObject& pickerArea,
                                    engine::GameObject& templates, InterfaceArt& art, model::Layers& layers);
};

} // namespace scene
