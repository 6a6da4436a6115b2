#pragma once

#include "ui/Tab.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
} // namespace engine

namespace model {
class Layer;
}

namespace ui {

// The tab of a recolourable layer: its button carries the palette mark; its content is the palette of
// the layer's colours and the colour picker.
class PaletteTab : public Tab {
public:
    model::Layer* layer;
    engine::GameObject* colorPicker;
    engine::RectTransform* colorsContainer;
    engine::Button* colorPrefab;

    PaletteTab(model::Layers* layers, const std::string& title, std::shared_ptr<engine::Sprite> iconSprite,
               model::Layer* layer, engine::GameObject* colorPicker, engine::RectTransform* colorsContainer,
               engine::Button* colorPrefab);

    // FIXME: the palette feature fills the content here; for now only the button is marked.
    void Select(TabViewController* tabViewController) override { Tab::Select(tabViewController); }
    bool isPalette() const override { return true; }
};

} // namespace ui
