#pragma once

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"
#include "ui/Tab.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace ui {

class ColorPicker;
class GridTab;

// The tab of a recolourable layer. Selecting it decides which colour tag is edited (the layer's tag, or
// one part of a multi-select layer, picked from a temporary grid of its selected parts when there are
// several), tells the hub that tag and shows the colour picker with one button per colour the avatar's
// colourable layers use. The hub creates one after the grid tab of every layer that manages a colour;
// the tab bar owns and selects it.
class PaletteTab : public Tab {
public:
    // The layer this tab recolours, as the tab sees it: its colour tag and flag, and delegates that read
    // its selection and colours. The hub fills it from its own layer when it creates the tab.
    struct PaletteLayer {
        std::string tag;
        bool multiselect = false;
        // The selected part indices, in order of selection.
        std::function<std::vector<int>()> GetCurrentParts;
        // The layer's colour for a tag; white when it has none.
        std::function<engine::Color(const std::string& tag)> GetColor;
    };
    TabViewController* tabViewController = nullptr;
    PaletteLayer myLayer;
    // What the tab asks of the hub: the distinct colours that the avatar's colourable layers use, in
    // order of first appearance; and the tag that the picker's colours now go to (the hub's PaletteTag).
    std::function<std::vector<engine::Color>()> colorsInUseFunction;
    std::function<void(const std::string& tag)> paletteTagFunction;
    ColorPicker* colorPicker;
    std::vector<std::string> selected;
    engine::RectTransform* colorsContainer;
    engine::Button* colorPrefab;
    // Whether a palette has been opened since the app started; shared by every palette tab.
    static bool init;

    PaletteTab(const std::string& title, std::shared_ptr<engine::Sprite> iconSprite, PaletteLayer myLayer,
               std::function<std::vector<engine::Color>()> colorsInUseFunction,
               std::function<void(const std::string& tag)> paletteTagFunction, ColorPicker* colorPicker,
               engine::RectTransform* colorsContainer, engine::Button* colorPrefab);
    ~PaletteTab() override;

    void Select(TabViewController* tabViewController) override;
    bool isPalette() const override { return true; }

private:
    void ColorizePart(int id);
    void OpenPalette(const std::string& tag);
    void AddColorButton(engine::Color color);
    engine::Task ShowColor(engine::Color color, float delayTime);

    // The grid of the selected parts while it is shown; replaced by the next one.
    std::unique_ptr<GridTab> tempTab;
};

} // namespace ui
