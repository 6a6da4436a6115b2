#include "scene/UnlockPanelBuilder.h"

#include "engine/gui/kit/ModalPanel.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/PanelLook.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

namespace scene {

UnlockPanelBuilder UnlockPanelBuilder::Build(engine::GameObject& sceneRoot, InterfaceArt& art, model::Layers& layers) {
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "UnlockPanel",
                                                                     .shade = {0, 0, 0, 0.45f},
                                                                     .windowName = "UnlockWindow",
                                                                     .size = {860, 560},
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground()});
    UnlockPanelBuilder unlock;
    unlock.UnlockPanel = &modal.Shade();
    unlock.window = &modal.Window();
    layers.UnlockPanel = &modal.Shade();

    engine::GameObject& title = modal.AddBand("unlockall", 150, 200, 60);
    SceneText::AddLabel(title, "Unlock all parts!", 60).SetBold(true);
    SceneText::Localise(sceneRoot, title);

    modal.AddCloseButton("CloseUnlockPanel", PanelLook::CloseButton(art), {-80, -80}, PanelLook::touchSide);
    return unlock;
}

} // namespace scene
