#include "scene/PaletteAreaBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/kit/Widgets.h"
#include "model/Layers.h"
#include "scene/ColorPickerBuilder.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneText.h"
#include "ui/ColorPicker.h"
#include "ui/TabViewController.h"

namespace scene {

namespace {

// 48 dp on a phone; the picker's colour row is at least 150 units high.
constexpr float swatchSize = 144;

engine::Button& BuildColorPrefab(engine::Engine& engine, engine::GameObject& templates, InterfaceArt& art) {
    engine::GameObject& prefab = engine.CreateObject("colorPrefab", &templates);
    prefab.Transform().SetSizeDelta({swatchSize, swatchSize});
    // The swatch is the button's own image, tinted with the colour; the palette tab gives the numbers a
    // colour that reads on it. 36 units are 12 sp on a phone.
    engine::Button& button =
        engine::Widgets::MakeButton(prefab, art.Get("round_button"), engine::Color::White(), nullptr);
    engine::Label& label = SceneText::AddLabel(prefab, "255\n255\n255", 36);
    label.SetBestFit(false);
    label.SetBold(true);
    label.SetLineSpacing(0.8f);
    return button;
}

void BindToggle(engine::GameObject* toggle, std::function<void()> action) {
    if (auto* button = toggle ? toggle->GetComponentInChildren<engine::Button>(true) : nullptr)
        button->onClick.AddListener(std::move(action));
}

} // namespace

PaletteAreaBuilder PaletteAreaBuilder::Build(engine::Engine& engine, engine::GameObject& area,
                                             engine::GameObject& templates, InterfaceArt& art, model::Layers& layers,
                                             ui::TabViewController& tabs) {
    PaletteAreaBuilder palette;
    ui::ColorPicker& picker = BuildColorPicker(engine, area);
    // The grid shows first; the tab bar shows the picker when a palette tab opens.
    picker.Object().SetActive(false);
    model::Layers* hub = &layers;
    picker.onValueChanged.AddListener([hub](engine::Color c) { hub->changeColor(c); });
    tabs.colorPicker = &picker.Object();
    tabs.RGBS = picker.rgbRows;
    tabs.showRGBButton = picker.showRGBButton;
    tabs.hideRGBButton = picker.hideRGBButton;
    ui::TabViewController* tabBar = &tabs;
    BindToggle(picker.showRGBButton, [tabBar] { tabBar->showRGB(); });
    BindToggle(picker.hideRGBButton, [tabBar] { tabBar->hideRGB(); });

    palette.colorPicker = &picker;
    palette.colorPrefab = &BuildColorPrefab(engine, templates, art);
    layers.colorPicker = &picker;
    layers.colorsContainer = picker.colorsContainer;
    layers.colorPrefab = palette.colorPrefab;
    return palette;
}

} // namespace scene
