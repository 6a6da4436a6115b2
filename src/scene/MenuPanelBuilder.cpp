/*
 * Builds the menu button on the avatar area and the panel that it opens and closes, then fills the
 * panel with rows that call the hub. The panel's window is a grid that fits its height to its
 * rows, while MenuColumns sets its column count and width. Build fills in the builder's own fields
 * before it adds the first row, because AddButton works from them. The result is returned by value
 * but holds pointers to the scene root and the art, so both must outlive any later AddButton call.
 */
#include "scene/MenuPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/kit/ModalPanel.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuColumns.h"
#include "scene/PanelLook.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

namespace scene {

namespace {

// The grid's cells and the rows take their sizes from the same constants, so a change here reaches
// both.
constexpr float menuButtonSize = PanelLook::touchSide;
constexpr float rowWidth = 720;
constexpr float rowHeight = PanelLook::touchSide;
constexpr float padding = 24;
constexpr float spacing = 16;
constexpr float iconInset = 24;
constexpr float iconSide = 88;

// The press flips the panel's own active flag, so the same button opens the menu and closes it.
// The panel is captured by reference and must live as long as the button.
engine::GameObject& BuildMenuButton(engine::Engine& engine, engine::GameObject& avatarArea, InterfaceArt& art,
                                    engine::GameObject& panel) {
    engine::GameObject& button = engine.CreateObject("menuButton", &avatarArea);
    button.Transform().SetAnchors({0, 1}, {0, 1});
    button.Transform().SetPivot({0, 1});
    button.Transform().SetAnchoredPosition({12, -12});
    button.Transform().SetSizeDelta({menuButtonSize, menuButtonSize});
    // Drawn 120 units wide, 24 units in from the avatar's corner; a finger may press 12 units around it.
    engine::Widgets::MakeIconButton(button, PanelLook::AvatarButton(art, "menu"),
                                    [&panel] { panel.SetActive(!panel.ActiveSelf()); });
    SceneText::Describe(button, localization::Keys::menubutton);
    return button;
}

} // namespace

MenuPanelBuilder MenuPanelBuilder::Build(engine::Engine& engine, engine::GameObject& sceneRoot,
                                         engine::GameObject& avatarArea, InterfaceArt& art, model::Layers& layers) {
    MenuPanelBuilder menu;
    menu.sceneRoot = &sceneRoot;
    menu.art = &art;
    menu.rightToLeft = SceneText::RightToLeft(engine);
    // The width is one column with its padding, 720 + 2 * 24 = 768, and matches what MenuColumns
    // computes for one column; for two it sets 2 * 720 + 16 + 48 = 1504. The height is left at 0
    // because the grid's fitContent supplies it.
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "menuPanel",
                                                                     .shade = {0, 0, 0, 0.35f},
                                                                     .windowName = "buttons",
                                                                     .size = {rowWidth + 2 * padding, 0},
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground(),
                                                                     .roomName = "menuRoom"});
    engine::GameObject& panel = modal.Shade();
    // A press beside the buttons closes the menu instead of editing.
    modal.OnPressBeside([&panel] { panel.SetActive(false); });
    menu.menuPanel = &panel;

    engine::GameObject& column = modal.Window();
    auto& grid = column.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {rowWidth, rowHeight};
    grid.padding = {padding, padding, padding, padding};
    grid.spacing = {spacing, spacing};
    grid.fitContent = true;
    auto& columns = column.AddComponent<MenuColumns>();
    columns.grid = &grid;
    menu.buttons = &column;

    menu.menuButton = &BuildMenuButton(engine, avatarArea, art, panel);
    // These wait until the menu button exists. Until both are set, MenuColumns leaves the room's
    // top edge alone.
    columns.room = &modal.Room().Transform();
    columns.menuButton = &menu.menuButton->Transform();
    // The row callbacks copy this pointer, so the hub must outlive the menu.
    model::Layers* hub = &layers;
    hub->menuPanel = &panel;
    hub->menuButton = menu.menuButton;
    // Kept in a field, unlike the other rows, so that more can be attached to it later:
    // LayerLockBuilder adds the long press.
    menu.randomButton =
        &menu.AddButton("randombutton", "Random", art.Get("icon_random"), [hub] { hub->RandomAvatar(); });
    menu.AddButton("clearbutton", "Clear", art.Get("icon_clear"), [hub] { hub->ClearAvatar(); });
    menu.AddButton("restoredata", "Reset", art.Get("icon_reset"), [hub] { hub->ResetAvatar(); });
    menu.AddButton("clearlayerbutton", "Reset layer", art.Get("icon_reset_layer"), [hub] { hub->ResetLayer(); });
    return menu;
}

// Adds a row at the end of the grid and localises it under the scene root. It needs buttons, art,
// sceneRoot and rightToLeft to be set already. A null icon gives a row without a glyph, whose text
// keeps the same insets.
engine::Button& MenuPanelBuilder::AddButton(const std::string& name, const std::string& text,
                                            std::shared_ptr<engine::Sprite> icon, std::function<void()> onClick) {
    engine::Engine& engine = buttons->GetEngine();
    engine::GameObject& row = engine.CreateObject(name, buttons);
    row.Transform().SetSizeDelta({rowWidth, rowHeight});
    auto& button = engine::Widgets::MakeButton(row, art->Get("button"), engine::Color::White(), std::move(onClick));
    // The text keeps clear of the icon on both sides, so that it stays centred in the row and a long one
    // shrinks before it reaches the icon.
    constexpr float textInset = iconInset + iconSide + 16;
    engine::Label& label = SceneText::AddLabel(row, text, 44);
    // The inset is 24 + 88 + 16 = 128 on each side, which leaves 720 - 256 = 464 units for the
    // text.
    label.Object().Transform().SetOffsetMin({textInset, 12});
    label.Object().Transform().SetOffsetMax({-textInset, -12});
    if (icon) {
        // The icon leads the text: on its left, or on its right in a language read from right to left.
        engine::GameObject& iconObject = engine.CreateObject("Glyph", &row);
        engine::Widgets::PlaceAtSide(iconObject.Transform(), SceneText::StartSide(rightToLeft), iconInset,
                                     {iconSide, iconSide});
        auto& image = engine::Widgets::AddImage(iconObject, std::move(icon), ui::Theme::ButtonText());
        image.SetPreserveAspect(true);
    }
    SceneText::Localise(*sceneRoot, row);
    return button;
}

// For a row whose label has a text key separate from the row's object name: it builds the row as
// above, then localises the label again under labelKey.
engine::Button& MenuPanelBuilder::AddButton(const std::string& name, const std::string& labelKey,
                                            const std::string& text, std::shared_ptr<engine::Sprite> icon,
                                            std::function<void()> onClick) {
    engine::Button& button = AddButton(name, text, std::move(icon), std::move(onClick));
    if (engine::GameObject* label = button.Object().FindChild("Text")) {
        // The key reaches Localise only as the object's name, so the renaming must come first.
        // Afterwards the label can no longer be found as "Text".
        label->SetName(labelKey);
        SceneText::Localise(*sceneRoot, *label);
    }
    return button;
}

} // namespace scene
