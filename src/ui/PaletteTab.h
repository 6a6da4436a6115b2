#pragma once

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "ui/Tab.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace model {
class Layer;
}

namespace ui {

class ColorPickerTarget;
class GridTab;

// The tab of a recolourable layer. Selecting it decides which colour tag is edited (the layer's tag, or
// one part of a multi-select layer, picked from a temporary grid of its selected parts when there are
// several), tells the hub that tag and shows the colour picker with one button per colour the avatar's
// colourable layers use. The hub creates one after the grid tab of every layer that manages a colour;
// the tab bar owns and selects it.
class PaletteTab : public Tab {
public:
    TabViewController* tabViewController = nullptr;
    model::Layer* myLayer;
    ColorPickerTarget* colorPicker;
    std::vector<std::string> selected;
    engine::RectTransform* colorsContainer;
    engine::Button* colorPrefab;
    // Whether a palette has been opened since the app started; shared by every palette tab.
    static bool init;

    PaletteTab(model::Layers* layers, const std::string& title, std::shared_ptr<engine::Sprite> iconSprite,
               model::Layer* myLayer, ColorPickerTarget* colorPicker, engine::RectTransform* colorsContainer,
               engine::Button* colorPrefab);
    ~PaletteTab() override;

    void Select(TabViewController* tabViewController) override;
    bool isPalette() const override { return true; }

private:
    void ColorizePart(int id);
    void OpenPalette(const std::string& tag);
    // The distinct colours of the colourable layers, in order of first appearance.
    std::vector<engine::Color> ColorsInUse() const;
    void AddColorButton(engine::Color color);
    engine::Task ShowColor(engine::Color color, float delayTime);

    // The grid of the selected parts while it is shown; replaced by the next one.
    std::unique_ptr<GridTab> tempTab;
};

} // namespace ui
