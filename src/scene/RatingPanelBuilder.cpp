/*
 * Builds the rating panel, the menu's button to other apps and the social button, and ties them to
 * the components that act on a press. One object holds the Rater and its RatingSchedule; the
 * export's answered alert drives the schedule, which switches the panel on, and the panel's
 * buttons call back into the Rater. The handlers hold plain references, so the components are
 * created first and must outlive them. The page addresses are bound last, once the components
 * exist.
 */
#include "scene/RatingPanelBuilder.h"

#include "ads/Rater.h"
#include "ads/VKButton.h"
#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/kit/ModalPanel.h"
#include "export/TransparencyCapture.h"
#include "saveload/MenuController.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/RatingSchedule.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

namespace scene {

namespace {

using engine::GameObject;

constexpr float windowWidth = 880;
constexpr float margin = 56;
constexpr float starsHeight = 112;
// 56 + 112 + 32 = 200 units below the window's top.
constexpr float messageTop = margin + starsHeight + 32;
constexpr float messageHeight = 250;
// 150 units is at least 48 dp on every phone screen.
constexpr engine::Vec2 buttonSize{680, 150};
constexpr float buttonGap = 24;
// Adds up the rows from top to bottom: 200 + 250 + 32 + 300 + 24 + 48 = 854. A new row or a taller
// button has to be counted here, or the message and the buttons run into each other.
constexpr float windowHeight = messageTop + messageHeight + 32 + 2 * buttonSize.y + buttonGap + 48;
constexpr float socialButtonSide = 144;

// A button of the panel, named after the Rater operation it calls, its caption localised by `key`.
void AddButton(const engine::ModalPanel& modal, GameObject& canvas, const std::string& name, const std::string& key,
               const std::string& text, const engine::ButtonLook& look, float centreY, std::function<void()> onClick) {
    engine::Button& button = modal.AddButton(name, text, look, {0, centreY}, buttonSize, std::move(onClick));
    // Localise finds the text by the object's own name, so the caption has to take the key as its
    // name first. The button itself keeps the operation's name.
    if (GameObject* caption = button.Object().FindChild("Text")) {
        caption->SetName(key);
        SceneText::Localise(canvas, *caption);
    }
}

// Takes the rater by reference because both buttons call it; the caller stores the returned object
// as the rater's panel.
GameObject& BuildPanel(GameObject& canvas, InterfaceArt& art, ads::Rater& rater) {
    engine::ModalPanel modal = engine::ModalPanel::Build(canvas, {.name = "RatingPanel",
                                                                  .shade = {0, 0, 0, 0.45f},
                                                                  .windowName = "RatingWindow",
                                                                  .size = {windowWidth, windowHeight},
                                                                  .sprite = art.Get("panel"),
                                                                  .color = ui::Theme::IconBackground()});
    GameObject& stars = modal.AddBand("Stars", margin, starsHeight, margin);
    engine::Widgets::AddImage(stars, art.Get("rating_stars"), engine::Color::White()).SetPreserveAspect(true);

    // The band's name doubles as the string key, which is why Localise gets the band and not the
    // label's own "Text" child.
    GameObject& message = modal.AddBand("reminder", messageTop, messageHeight, margin);
    SceneText::AddLabel(message, "Do you like the app? Please rate it!", 50);
    SceneText::Localise(canvas, message);

    engine::TextStyle caption = SceneText::Style(50);
    // Both looks below take this style, so wrapping is turned off before they are made.
    caption.wrap = false;
    // The store's answer stands out by its colour alone: a bold face is missing for some scripts.
    engine::ButtonLook ok{art.Get("button"), ui::Theme::Border(), caption, 24};
    engine::ButtonLook cancel{art.Get("button"), engine::Color::White(), caption, 24};
    // Button centres count up from the window's bottom: 48 + 75 = 123 for cancel, and 123 + 150 +
    // 24 = 297 for OK, whose top edge at 372 leaves the 32 units under the message.
    const float cancelY = 48 + buttonSize.y / 2;
    AddButton(modal, canvas, "ClickOK", "okbutton", "OK", ok, cancelY + buttonSize.y + buttonGap,
              [&rater] { rater.ClickOK(); });
    AddButton(modal, canvas, "ClickCancel", "cancelbutton", "Cancel", cancel, cancelY,
              [&rater] { rater.ClickCancel(); });
    return modal.Shade();
}

// Round, in the avatar's top-right corner, across from the menu button.
ads::VKButton& BuildSocialButton(GameObject& avatarArea, InterfaceArt& art) {
    GameObject& object = avatarArea.GetEngine().CreateObject("VKButton", &avatarArea);
    object.Transform().SetAnchors({1, 1}, {1, 1});
    // With anchor and pivot both in the top-right corner, negative offsets move the button
    // inwards: 24 units from the right and 24 + 150 + 24 = 198 from the top.
    object.Transform().SetPivot({1, 1});
    // Below the unlock button, which holds the corner while some parts are locked.
    object.Transform().SetAnchoredPosition({-24, -24 - 150 - 24});
    object.Transform().SetSizeDelta({socialButtonSide, socialButtonSide});
    auto& vk = object.AddComponent<ads::VKButton>();
    engine::Widgets::MakeIconButton(
        object, {art.Get("round_button"), art.Get("icon_social"), ui::Theme::ButtonText(), 32}, [&vk] { vk.Click(); });
    // The button shows only a pictogram, so its spoken name comes from the string tables.
    SceneText::Describe(object, localization::Keys::socialbutton);
    return vk;
}

// The names are plain strings: renaming a field in the code does not rename its value here.
void BindValues(engine::SceneValues& values, ads::Rater& rater, ads::VKButton& vk,
                saveload::MenuController& controller) {
    values.Bind("Rater.currentUnixTime", rater.currentUnixTime);
    values.Bind("Rater.developerPage", rater.developerPage);
    values.Bind("Rater.ANDROIDstorePage", rater.ANDROIDstorePage);
    values.Bind("Rater.IOSstorePage", rater.IOSstorePage);
    values.Bind("Rater.DESKTOPstorePage", rater.DESKTOPstorePage);
    values.Bind("VKButton.socialPage", vk.socialPage);
    values.Bind("MenuController.userAge", controller.userAge);
}

} // namespace

void RatingPanelBuilder::Build(GameObject& canvas, GameObject& avatarArea, InterfaceArt& art, MenuPanelBuilder& menu,
                               saveload::MenuController& controller, TransparencyCapture& capture, ui::Theme& theme,
                               engine::SceneValues& values) {
    GameObject& object = canvas.GetEngine().CreateObject("Rater", &canvas);
    auto& rater = object.AddComponent<ads::Rater>();
    auto& schedule = object.AddComponent<RatingSchedule>();
    schedule.rater = &rater;
    // The panel's handlers need the rater, and the rater needs the panel, so the rater is made
    // first and gets its panel afterwards. Until then the schedule would find a null panel and do
    // nothing.
    rater.panel = &BuildPanel(canvas, art, rater);
    capture.savedAlertAnswered.AddListener([&schedule] { schedule.ExportSucceeded(); });
    // Over everything it opens on, so the back key reaches it first, as its cancel.
    engine::BackKeyPanel::On(*rater.panel, [&rater] { rater.ClickCancel(); });

    engine::Button& more =
        menu.AddButton("moreButton", "More apps", art.Get("icon_apps"), [&rater] { rater.OpenDeveloperPage(); });
    // The same button goes to two owners in two forms: the controller takes the object, the theme
    // the Button component.
    controller.moreButton = &more.Object();
    theme.MoreButton = &more;

    BindValues(values, rater, BuildSocialButton(avatarArea, art), controller);
}

} // namespace scene
