/*
 * Builds the parts of a dialog as engine objects, each parented to the object passed in. A dialog
 * nests them: the shade under its parent, a panel inside the shade, labels and buttons on the
 * panel. The shade starts inactive, so the whole dialog stays hidden until the caller activates
 * it.
 */
#include "platform/services/DialogWidgets.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"

namespace platform {

engine::GameObject& DialogWidgets::ModalShade(engine::Engine& engine, const std::string& name,
                                              engine::GameObject& parent) {
    engine::GameObject& shade = engine.CreateObject(name, &parent);
    shade.SetActive(false);
    shade.Transform().Stretch();
    auto& image = shade.AddComponent<engine::Image>();
    image.SetColor({0, 0, 0, 0.55f});
    image.SetRaycastTarget(true);
    return shade;
}

engine::GameObject& DialogWidgets::Panel(engine::Engine& engine, engine::GameObject& parent, engine::Vec2 anchor,
                                         engine::Vec2 size) {
    engine::GameObject& panel = engine.CreateObject("Panel", &parent);
    panel.Transform().SetAnchors(anchor, anchor);
    // With the pivot equal to the anchor the panel lies flush with its parent: {0.5, 0} rests it
    // on the bottom edge, {0.5, 0.5} centres it.
    panel.Transform().SetPivot(anchor);
    panel.Transform().SetSizeDelta(size);
    auto& image = panel.AddComponent<engine::Image>();
    image.SetColor(panelColor);
    image.SetRaycastTarget(true);
    return panel;
}

engine::Label& DialogWidgets::Text(engine::Engine& engine, const std::string& name, engine::GameObject& panel,
                                   float top, float height, float fontSize) {
    engine::GameObject& object = engine.CreateObject(name, &panel);
    object.Transform().SetAnchors({0, 1}, {1, 1});
    object.Transform().SetPivot({0.5f, 1});
    // The anchors span the panel's width, so the size is relative to it: -80 leaves 40 units free
    // on either side, and a panel 900 wide gets a label of 820.
    object.Transform().SetSizeDelta({-80, height});
    // Positions grow upwards, so a distance down from the top edge is negative.
    object.Transform().SetAnchoredPosition({0, -top});
    auto& label = object.AddComponent<engine::Label>();
    label.SetFontSize(fontSize);
    label.SetColor(textColor);
    label.SetRaycastTarget(false);
    return label;
}

engine::Button& DialogWidgets::Button(engine::Engine& engine, const std::string& name, const std::string& text,
                                      engine::GameObject& panel, engine::Vec2 centre, engine::Vec2 size,
                                      std::function<void()> action) {
    engine::GameObject& object = engine.CreateObject(name, &panel);
    object.Transform().SetAnchors({0.5f, 0}, {0.5f, 0});
    object.Transform().SetPivot({0.5f, 0.5f});
    object.Transform().SetSizeDelta(size);
    object.Transform().SetAnchoredPosition(centre);
    auto& background = object.AddComponent<engine::Image>();
    background.SetColor(buttonColor);
    auto& button = object.AddComponent<engine::Button>();
    // The button's target graphic is the image on its own object, which therefore has to be added
    // first.
    button.SetTargetGraphic(&background);
    button.onClick.AddListener(std::move(action));
    engine::GameObject& caption = engine.CreateObject("Text", &object);
    caption.Transform().Stretch();
    auto& label = caption.AddComponent<engine::Label>();
    label.SetText(text);
    label.SetFontSize(44);
    label.SetColor(engine::Color::White());
    // The caption covers the whole button, so it must not catch the presses meant for it.
    label.SetRaycastTarget(false);
    return button;
}

} // namespace platform
