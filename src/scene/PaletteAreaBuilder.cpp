#include "scene/PaletteAreaBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutGroup.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneWidgets.h"
#include "ui/Theme.h"

namespace scene {

namespace {

constexpr float rowHeight = 190;
constexpr float swatchSize = 150;

engine::Button& BuildColorPrefab(engine::Engine& engine, engine::GameObject& templates, InterfaceArt& art) {
    engine::GameObject& prefab = engine.CreateObject("colorPrefab", &templates);
    prefab.Transform().SetSizeDelta({swatchSize, swatchSize});
    // The swatch is the button's own image, tinted with the colour; a pale plate keeps the numbers
    // readable on dark colours.
    engine::Button& button = SceneWidgets::MakeButton(prefab, art.Get("round_button"), "", nullptr);
    SceneWidgets::AddImage(SceneWidgets::Filling(engine, "Plate", prefab, 38), nullptr, {1, 1, 1, 0.6f});
    engine::Label& label = SceneWidgets::AddLabel(engine, prefab, "255\n255\n255", 26);
    label.Object().Transform().SetOffsetMin({38, 38});
    label.Object().Transform().SetOffsetMax({-38, -38});
    label.SetLineSpacing(0.9f);
    return button;
}

} // namespace

PaletteAreaBuilder PaletteAreaBuilder::Build(engine::Engine& engine, engine::GameObject& pickerArea,
                                             engine::GameObject& templates, InterfaceArt& art, model::Layers& layers) {
    PaletteAreaBuilder palette;
    SceneWidgets::AddImage(pickerArea, art.Get("panel"), engine::Color::White(), true);
    engine::GameObject& row = engine.CreateObject("colorsContainer", &pickerArea);
    row.Transform().SetAnchors({0, 1}, {1, 1});
    row.Transform().SetPivot({0, 1});
    row.Transform().SetSizeDelta({0, rowHeight});
    auto& stack = row.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Horizontal);
    stack.padding = {30, 30, 20, 20};
    stack.spacing = 24;
    stack.stretchAcross = false;
    stack.childAlignment = engine::TextAnchor::MiddleLeft;
    palette.colorsContainer = &row.Transform();
    palette.colorPrefab = &BuildColorPrefab(engine, templates, art);
    layers.colorsContainer = palette.colorsContainer;
    layers.colorPrefab = palette.colorPrefab;
    return palette;
}

} // namespace scene
