#include "ui/PaletteTab.h"

namespace ui {

PaletteTab::PaletteTab(model::Layers* layers, const std::string& title,
                       std::shared_ptr<engine::Sprite> iconSprite, model::Layer* layer,
                       engine::GameObject* colorPicker, engine::RectTransform* colorsContainer,
                       engine::Button* colorPrefab)
    : Tab(layers, title, std::move(iconSprite)), layer(layer), colorPicker(colorPicker),
      colorsContainer(colorsContainer), colorPrefab(colorPrefab) {}

} // namespace ui
