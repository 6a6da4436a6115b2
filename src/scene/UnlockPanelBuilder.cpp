#include "scene/UnlockPanelBuilder.h"

#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/kit/ModalPanel.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/PanelLook.h"
#include "scene/PictogramButton.h"
#include "scene/SceneText.h"
#include "scene/UnlockButtonPulse.h"
#include "ui/MoveBetweenTwoPoints.h"
#include "ui/Theme.h"
#include "unlock/UnlockController.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::Widgets;

// 150 canvas units are at least 48 dp on every phone (the 720 x 1280 one at 320 dpi is the tightest).
constexpr float pressSide = 150;
constexpr engine::Vec2 windowSize{880, 860};
constexpr engine::Vec2 unlockButtonSize{440, pressSide};
// The unlock button's greeting: four legs of 0.45 s towards the avatar and back, a little under two
// seconds in all.
constexpr float greetingLegSeconds = 0.45f;

// A pictogram of `side` units centred `top` units below the top of `parent`.
void AddPictogram(GameObject& parent, std::shared_ptr<engine::Sprite> sprite, float top, float side) {
    GameObject& icon = parent.GetEngine().CreateObject("Glyph", &parent);
    icon.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    icon.Transform().SetPivot({0.5f, 1});
    icon.Transform().SetAnchoredPosition({0, -top});
    icon.Transform().SetSizeDelta({side, side});
    Widgets::AddImage(icon, std::move(sprite), ui::Theme::ButtonText()).SetPreserveAspect(true);
}

// The window: a lock, the title, the message that says which way the unlock goes, and the button that
// starts it, whose caption is localised by its key "okbutton".
void BuildOffer(engine::ModalPanel& modal, GameObject& sceneRoot, InterfaceArt& art, unlock::UnlockController& unlock) {
    AddPictogram(modal.Window(), art.Get("icon_lock"), 60, 150);
    GameObject& title = modal.AddBand("unlockall", 230, 140, 60);
    SceneText::AddLabel(title, "Unlock all parts!", 60).SetBold(true);
    SceneText::Localise(sceneRoot, title);
    unlock.UnlockText = &modal.AddText("UnlockText", "", SceneText::Style(46), 380, 220, 70);

    engine::ButtonLook look{art.Get("button"), ui::Theme::Border(), SceneText::Style(54), 16};
    look.text.bold = true;
    engine::Button& start = modal.AddButton("StartUnlockProcess", "OK", look, {0, 150}, {560, pressSide},
                                            [&unlock] { unlock.StartUnlockProcess(); });
    GameObject& caption = *start.Object().FindChild("Text");
    caption.SetName("okbutton");
    SceneText::Localise(sceneRoot, caption);

    engine::Button& close =
        modal.AddCloseButton("CloseUnlockPanel", PanelLook::CloseButton(art), {-80, -80}, PanelLook::touchSide);
    SceneText::Describe(close.Object(), localization::Keys::closebutton);
}

// The editor's unlock button on the avatar's top-right corner, hidden until the controller knows there is
// something to unlock; a press opens the offer. It moves back and forth a little when it comes into view.
GameObject& BuildUnlockButton(engine::Engine& engine, GameObject& holder, InterfaceArt& art, GameObject& panel,
                              unlock::UnlockController& unlock) {
    GameObject& button = engine.CreateObject("unlockButton", &holder);
    button.SetActive(false);
    button.Transform().SetAnchors({1, 1}, {1, 1});
    button.Transform().SetPivot({1, 1});
    button.Transform().SetAnchoredPosition({-24, -24});
    button.Transform().SetSizeDelta(unlockButtonSize);
    engine::Label& text =
        PictogramButton::Build(button, art, {.pictogram = "lock", .fontSize = 38, .captionName = "ButtonText"},
                               [&panel] { panel.SetActive(true); });
    unlock.ButtonText = &text;
    auto& motion = button.AddComponent<ui::MoveBetweenTwoPoints>();
    motion.moveTime = greetingLegSeconds;
    motion.SetEnabled(false);
    button.AddComponent<UnlockButtonPulse>().motion = &motion;
    return button;
}

} // namespace

UnlockPanelBuilder UnlockPanelBuilder::Build(engine::Engine& engine, GameObject& sceneRoot, GameObject& avatarArea,
                                             InterfaceArt& art, model::Layers& layers,
                                             platform::AdvertisingSdk* advertising, engine::SceneValues& values) {
    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "UnlockPanel",
                                                                     .shade = {0, 0, 0, 0.45f},
                                                                     .windowName = "UnlockWindow",
                                                                     .size = windowSize,
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground(),
                                                                     .roomName = "UnlockRoom"});
    layers.UnlockPanel = &modal.Shade();

    // The controller hides its own object when everything is unlocked: the unlock button goes with it.
    GameObject& holder = Widgets::FillingChild(avatarArea, "UnlockController");
    auto& unlock = holder.AddComponent<unlock::UnlockController>();
    unlock.Layers = &layers;
    unlock.UnlockPanel = &modal.Shade();
    unlock.advertising = advertising;
    unlock.ANDROIDrewardId = "test-rewarded-unlock";
    unlock.IOSrewardId = "test-rewarded-unlock-ios";
    unlock.Button = &BuildUnlockButton(engine, holder, art, modal.Shade(), unlock);
    BuildOffer(modal, sceneRoot, art, unlock);
    values.Bind("UnlockController.ANDROIDrewardId", unlock.ANDROIDrewardId);
    values.Bind("UnlockController.IOSrewardId", unlock.IOSrewardId);
    return {&modal.Shade(), &modal.Room(), &unlock};
}

} // namespace scene
