#include "scene/UnlockPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneWidgets.h"
#include "ui/Theme.h"

namespace scene {

UnlockPanelBuilder UnlockPanelBuilder::Build(engine::Engine& engine, engine::GameObject& sceneRoot, InterfaceArt& art,
                                             model::Layers& layers) {
    UnlockPanelBuilder unlock;
    engine::GameObject& panel = SceneWidgets::Filling(engine, "UnlockPanel", sceneRoot);
    SceneWidgets::AddImage(panel, nullptr, {0, 0, 0, 0.45f}, true);
    panel.SetActive(false);
    unlock.UnlockPanel = &panel;
    layers.UnlockPanel = &panel;

    engine::GameObject& window = engine.CreateObject("UnlockWindow", &panel);
    window.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    window.Transform().SetSizeDelta({860, 560});
    SceneWidgets::AddImage(window, art.Get("panel"), ui::Theme::IconBackground(), true);
    unlock.window = &window;

    engine::GameObject& title = engine.CreateObject("unlockall", &window);
    title.Transform().SetAnchors({0, 1}, {1, 1});
    title.Transform().SetPivot({0.5f, 1});
    title.Transform().SetAnchoredPosition({0, -150});
    title.Transform().SetSizeDelta({-120, 200});
    SceneWidgets::AddLabel(engine, title, "Unlock all parts!", 60).SetBold(true);
    SceneWidgets::Localise(sceneRoot, title);

    engine::GameObject& close = engine.CreateObject("CloseUnlockPanel", &window);
    close.Transform().SetAnchors({1, 1}, {1, 1});
    close.Transform().SetPivot({0.5f, 0.5f});
    close.Transform().SetAnchoredPosition({-30, -30});
    close.Transform().SetSizeDelta({110, 110});
    SceneWidgets::MakeButton(close, art.Get("round_button"), "", [&panel] { panel.SetActive(false); });
    auto& icon = SceneWidgets::AddImage(SceneWidgets::Filling(engine, "Glyph", close, 28), art.Get("icon_close"),
                                        ui::Theme::ButtonText());
    icon.SetPreserveAspect(true);
    return unlock;
}

} // namespace scene
