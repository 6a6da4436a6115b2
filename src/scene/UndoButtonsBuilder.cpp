#include "scene/UndoButtonsBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "history/UndoController.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/PanelLook.h"
#include "scene/SceneText.h"
#include "ui/ColorPicker.h"

namespace scene {

namespace {

constexpr float side = PanelLook::touchSide;
constexpr float gap = 8;

// One of the two buttons, `slot` places from the holder's leading edge, showing the arrow `pictogram`.
// Its pictogram is what shows it disabled: the round art stays, the arrow fades.
engine::Button& BuildButton(engine::GameObject& holder, InterfaceArt& art, const std::string& name,
                            const std::string& pictogram, localization::Keys label, int slot, bool rightToLeft,
                            std::function<void()> onClick) {
    engine::GameObject& object = holder.GetEngine().CreateObject(name, &holder);
    float x = rightToLeft ? 1.0f : 0.0f;
    object.Transform().SetAnchors({x, 0}, {x, 0});
    object.Transform().SetPivot({x, 0});
    object.Transform().SetAnchoredPosition({(rightToLeft ? -1.0f : 1.0f) * float(slot) * (side + gap), 0});
    object.Transform().SetSizeDelta({side, side});
    engine::Button& button =
        engine::Widgets::MakeIconButton(object, PanelLook::AvatarButton(art, pictogram), std::move(onClick));
    if (engine::GameObject* glyph = object.FindChild("Art") ? object.FindChild("Art")->FindChild("Glyph") : nullptr)
        button.SetTargetGraphic(glyph->GetComponent<engine::Image>());
    SceneText::Describe(object, label);
    return button;
}

} // namespace

history::UndoController& UndoButtonsBuilder::Build(engine::GameObject& avatarArea, InterfaceArt& art,
                                                   model::Layers& layers, ui::ColorPicker& picker) {
    engine::Engine& engine = avatarArea.GetEngine();
    bool rightToLeft = SceneText::RightToLeft(engine);
    engine::GameObject& holder = engine.CreateObject("UndoButtons", &avatarArea);
    float x = rightToLeft ? 1.0f : 0.0f;
    holder.Transform().SetAnchors({x, 0}, {x, 0});
    holder.Transform().SetPivot({x, 0});
    // As far in from the corner as the menu button is from its own.
    holder.Transform().SetAnchoredPosition({rightToLeft ? -12.0f : 12.0f, 12});
    holder.Transform().SetSizeDelta({2 * side + gap, side});
    auto& controller = holder.AddComponent<history::UndoController>();
    controller.layers = &layers;
    // Where text runs from the right, back is to the right: each button shows the other's arrow, which is
    // its mirror image.
    controller.undoButton =
        &BuildButton(holder, art, "undo", rightToLeft ? "redo" : "undo", localization::Keys::undobutton, 0, rightToLeft,
                     [&controller] { controller.Undo(); });
    controller.redoButton =
        &BuildButton(holder, art, "redo", rightToLeft ? "undo" : "redo", localization::Keys::redobutton, 1, rightToLeft,
                     [&controller] { controller.Redo(); });
    layers.onAvatarEdited = [&controller] { controller.Record(); };
    picker.onChangeFinished.AddListener([&controller](engine::Color) { controller.Record(); });
    layers.avatarButtons.push_back(&holder);
    return controller;
}

} // namespace scene
