#pragma once

namespace engine {
class Button;
class Engine;
class GameObject;
} // namespace engine

namespace model {
class Layers;
}

namespace ui {
class ColorPicker;
class TabViewController;
} // namespace ui

namespace scene {

class InterfaceArt;

// The palette's part of the editor: the colour picker filling `area` (the grid's place, which the tab
// bar shows instead of the grid), its colour-changed event bound to the hub's changeColor and its RGB
// toggle bound to the tab bar, and the colour buttons' template `colorPrefab` (a round swatch with the
// colour's red, green and blue on three lines of its "Text" label) among the inactive templates. The
// hub gets the picker, the picker's colour row `colorsContainer` and the template for its palette tabs.
class PaletteAreaBuilder {
public:
    ui::ColorPicker* colorPicker = nullptr;
    engine::Button* colorPrefab = nullptr;

    static PaletteAreaBuilder Build(engine::Engine& engine, engine::GameObject& area, engine::GameObject& templates,
                                    InterfaceArt& art, model::Layers& layers, ui::TabViewController& tabs);
};

} // namespace scene
