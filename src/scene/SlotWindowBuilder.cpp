#include "scene/SlotWindowBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/ModalPanel.h"
#include "model/Layers.h"
#include "saveload/MenuController.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::Widgets;

constexpr float slotSide = 280;
constexpr float slotSpacing = 24;
constexpr float labelInset = 28;

// A square button whose own image takes the slot's preview; its label shows the date or the empty text.
engine::Button& BuildSlotTemplate(engine::Engine& engine, GameObject& parent, InterfaceArt& art) {
    GameObject& slot = engine.CreateObject("slotPrefab", &parent);
    slot.SetActive(false);
    slot.Transform().SetSizeDelta({slotSide, slotSide});
    auto& button = Widgets::MakeButton(slot, art.Get("panel"), engine::Color::White(), nullptr);
    slot.GetComponent<engine::Image>()->SetPreserveAspect(true);
    // Well inside the slot's rounded frame, so that a long word (Thai and Japanese have no spaces to
    // wrap at) shrinks before it touches the edges.
    engine::Label& label = SceneText::AddLabel(slot, "", 36);
    label.Object().Transform().SetOffsetMin({labelInset, labelInset});
    label.Object().Transform().SetOffsetMax({-labelInset, -labelInset});
    return button;
}

GameObject& BuildSlotGrid(GameObject& panel) {
    // In proportion to the screen, so that a landscape screen shows more columns rather than fewer rows.
    panel.Transform().SetAnchors({0.04f, 0.1f}, {0.96f, 0.9f});
    panel.Transform().SetSizeDelta({0, 0});
    GameObject& view = Widgets::FillingChild(panel, "slotsScroll", 32);
    GameObject& slots = Widgets::ScrollView(view, engine::ScrollAxis::Vertical, "saveLoadSlots").content->Object();
    auto& grid = slots.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {slotSide, slotSide};
    grid.spacing = {slotSpacing, slotSpacing};
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    grid.fitContent = true;
    return slots;
}

} // namespace

saveload::MenuController& SlotWindowBuilder::Build(engine::Engine& engine, GameObject& sceneRoot, InterfaceArt& art,
                                                   model::Layers& layers, MenuPanelBuilder& menu) {
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "saveLoadWindow",
                                                                     .shade = {0, 0, 0, 0.45f},
                                                                     .windowName = "slotsPanel",
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground()});
    GameObject& window = modal.Shade();
    GameObject& slots = BuildSlotGrid(modal.Window());

    // The controller lives on the canvas root, which stays active while the window and panel come and go.
    auto& controller = sceneRoot.AddComponent<saveload::MenuController>();
    controller.layers = &layers;
    controller.slotPrefab = &BuildSlotTemplate(engine, window, art);
    controller.buttons = menu.menuPanel;
    controller.saveLoadSlots = &slots;
    controller.saveLoadWindow = &window;

    // A press beside the slots closes the window, as the back key does.
    modal.OnPressBeside([&controller] { controller.HideSlots(); });

    // The menu button and the dim around the panel open and close the menu through the controller, which
    // runs the advertising steps around it.
    for (GameObject* toggle : {menu.menuButton, menu.menuPanel}) {
        auto& onClick = toggle->GetComponent<engine::Button>()->onClick;
        onClick.RemoveAllListeners();
        onClick.AddListener([&controller] { controller.ClickMenuButton(); });
    }
    menu.AddButton("savebutton", "Save", art.Get("icon_save"), [&controller] { controller.SaveSlots(); });
    menu.AddButton("loadbutton", "Load", art.Get("icon_load"), [&controller] { controller.LoadSlots(); });
    return controller;
}

} // namespace scene
