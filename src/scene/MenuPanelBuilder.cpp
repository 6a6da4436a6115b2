#include "scene/MenuPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/LayoutGroup.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneWidgets.h"
#include "ui/Theme.h"

namespace scene {

namespace {

constexpr float menuButtonSize = 120;
constexpr float rowWidth = 640;
constexpr float rowHeight = 120;

engine::GameObject& BuildMenuButton(engine::Engine& engine, engine::GameObject& avatarArea, InterfaceArt& art,
                                    engine::GameObject& panel) {
    engine::GameObject& button = engine.CreateObject("menuButton", &avatarArea);
    button.Transform().SetAnchors({0, 1}, {0, 1});
    button.Transform().SetPivot({0, 1});
    button.Transform().SetAnchoredPosition({24, -24});
    button.Transform().SetSizeDelta({menuButtonSize, menuButtonSize});
    SceneWidgets::MakeButton(button, art.Get("round_button"), "", [&panel] { panel.SetActive(!panel.ActiveSelf()); });
    auto& icon = SceneWidgets::AddImage(SceneWidgets::Filling(engine, "Glyph", button, 26), art.Get("icon_menu"),
                                        ui::Theme::ButtonText());
    icon.SetPreserveAspect(true);
    return button;
}

} // namespace

MenuPanelBuilder MenuPanelBuilder::Build(engine::Engine& engine, engine::GameObject& sceneRoot,
                                         engine::GameObject& avatarArea, InterfaceArt& art, model::Layers& layers) {
    MenuPanelBuilder menu;
    menu.sceneRoot = &sceneRoot;
    menu.art = &art;
    engine::GameObject& panel = SceneWidgets::Filling(engine, "menuPanel", sceneRoot);
    // The dim is a raycast target, so that a press beside the buttons closes the menu instead of editing.
    SceneWidgets::MakeButton(panel, nullptr, "", [&panel] { panel.SetActive(false); });
    panel.GetComponent<engine::Image>()->SetColor({0, 0, 0, 0.35f});
    panel.SetActive(false);
    menu.menuPanel = &panel;

    engine::GameObject& column = engine.CreateObject("buttons", &panel);
    column.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    column.Transform().SetPivot({0.5f, 0.5f});
    column.Transform().SetSizeDelta({rowWidth + 48, 0});
    SceneWidgets::AddImage(column, art.Get("panel"), ui::Theme::IconBackground(), true);
    auto& stack = column.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Vertical);
    stack.padding = {24, 24, 24, 24};
    stack.spacing = 16;
    stack.fitContent = true;
    stack.fitInParentMargin = 24; // eight rows are taller than a landscape screen
    menu.buttons = &column;

    menu.menuButton = &BuildMenuButton(engine, avatarArea, art, panel);
    model::Layers* hub = &layers;
    hub->menuPanel = &panel;
    hub->menuButton = menu.menuButton;
    menu.AddButton("randombutton", "Random", art.Get("icon_random"), [hub] { hub->RandomAvatar(); });
    menu.AddButton("clearbutton", "Clear", art.Get("icon_clear"), [hub] { hub->ClearAvatar(); });
    menu.AddButton("restoredata", "Reset", art.Get("icon_reset"), [hub] { hub->ResetAvatar(); });
    menu.AddButton("clearlayerbutton", "Reset layer", art.Get("icon_reset_layer"), [hub] { hub->ResetLayer(); });
    return menu;
}

engine::Button& MenuPanelBuilder::AddButton(const std::string& name, const std::string& text,
                                            std::shared_ptr<engine::Sprite> icon, std::function<void()> onClick) {
    engine::Engine& engine = buttons->GetEngine();
    engine::GameObject& row = engine.CreateObject(name, buttons);
    row.Transform().SetSizeDelta({rowWidth, rowHeight});
    auto& button = SceneWidgets::MakeButton(row, art->Get("button"), text, std::move(onClick));
    if (icon) {
        engine::GameObject& iconObject = engine.CreateObject("Glyph", &row);
        iconObject.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        iconObject.Transform().SetPivot({0, 0.5f});
        iconObject.Transform().SetAnchoredPosition({24, 0});
        iconObject.Transform().SetSizeDelta({rowHeight - 40, rowHeight - 40});
        auto& image = SceneWidgets::AddImage(iconObject, std::move(icon), ui::Theme::ButtonText());
        image.SetPreserveAspect(true);
    }
    SceneWidgets::Localise(*sceneRoot, row);
    return button;
}

} // namespace scene
