/*
 * Builds the consent question as a modal window and ties its presses to an ads::GDPR component.
 * Build creates the component on its own object, then stacks the texts, the link and the two
 * answers in the window's column, and last passes the finished rows to SceneText for localisation.
 * The link and the answers do nothing themselves but call the component's Click methods. The
 * returned builder keeps pointers to the component and the panel, which AddMenuButton needs, so
 * Build has to come first.
 */
#include "scene/ConsentPanelBuilder.h"

#include "ads/GDPR.h"
#include "engine/Engine.h"
#include "engine/automation/SceneValues.h"
#include "engine/gui/Button.h"
#include "engine/gui/LayoutGroup.h"
#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/kit/ModalPanel.h"
#include "scene/InterfaceArt.h"
#include "scene/MenuPanelBuilder.h"
#include "scene/SceneText.h"
#include "ui/Theme.h"

namespace scene {

namespace {

using engine::GameObject;

constexpr float windowWidth = 900;
// The answers and the link are pressed with a finger: 150 units are 48 dp or more on every phone.
constexpr float pressHeight = 150;

// The privacy information stays a placeholder until the real address is set.
constexpr const char* shippedLink = "https://example.invalid/privacy";

// A row of the window's column, `height` units high, across the column's width.
GameObject& AddRow(GameObject& column, const std::string& name, float height) {
    GameObject& row = column.GetEngine().CreateObject(name, &column);
    row.Transform().SetSizeDelta({0, height});
    return row;
}

// `key` becomes the row's object name, and Localise later hands that row to SceneText. The label
// is returned so that the caller can style it further, as the title does with bold.
engine::Label& AddText(GameObject& column, const std::string& key, const std::string& text, float height,
                       float fontSize) {
    GameObject& row = AddRow(column, key, height);
    return SceneText::AddLabel(row, text, fontSize);
}

// The button and its label sit on the same row object, so the full pressHeight takes the press and
// not just the words.
engine::Button& AddAnswer(GameObject& column, const std::string& key, const std::string& text, InterfaceArt& art,
                          std::function<void()> onClick) {
    GameObject& row = AddRow(column, key, pressHeight);
    engine::Button& button =
        engine::Widgets::MakeButton(row, art.Get("button"), engine::Color::White(), std::move(onClick));
    SceneText::AddLabel(row, text, 44);
    return button;
}

// The link reads as text, not as one more answer: no art, only the press states of its clear background.
engine::Button& AddLink(GameObject& column, const std::string& text, std::function<void()> onClick) {
    GameObject& row = AddRow(column, "gdprlink", pressHeight);
    engine::Button& button = engine::Widgets::MakeButton(row, nullptr, engine::Color::Clear(), std::move(onClick));
    SceneText::AddLabel(row, text, 40).SetBold(true);
    return button;
}

// Visits the column's direct children as they are at the time of the call, so it has to run after
// the last row is added; a row added later would be passed over.
void Localise(GameObject& sceneRoot, GameObject& column) {
    for (size_t i = 0; i < column.ChildCount(); ++i)
        SceneText::Localise(sceneRoot, column.Child(i));
}

} // namespace

ConsentPanelBuilder ConsentPanelBuilder::Build(engine::Engine& engine, GameObject& sceneRoot, InterfaceArt& art,
                                               model::Layers& layers, engine::SceneValues& values) {
    // Holds plain pointers only, so returning it by value copies no scene objects.
    ConsentPanelBuilder consent;
    GameObject& host = engine.CreateObject("GDPR", &sceneRoot);
    ads::GDPR& gdpr = host.AddComponent<ads::GDPR>();
    gdpr.Layers = &layers;
    gdpr.GDPRLink = shippedLink;
    values.Bind("GDPR.GDPRLink", gdpr.GDPRLink);
    consent.gdpr = &gdpr;

    engine::ModalPanel modal = engine::ModalPanel::Build(sceneRoot, {.name = "panel",
                                                                     .shade = {0, 0, 0, 0.45f},
                                                                     .windowName = "GDPRWindow",
                                                                     .size = {windowWidth, 0},
                                                                     .sprite = art.Get("panel"),
                                                                     .color = ui::Theme::IconBackground()});
    gdpr.panel = &modal.Shade();
    consent.panel = gdpr.panel;
    // The ads wait for an answer, so the back key does nothing while the question shows.
    engine::BackKeyPanel::On(*gdpr.panel, nullptr);
    GameObject& column = modal.Window();
    auto& stack = column.AddComponent<engine::LinearLayoutGroup>(engine::LinearLayoutGroup::Direction::Vertical);
    stack.padding = {48, 48, 40, 36};
    stack.spacing = 14;
    // The window is created with height 0 and takes its height from the rows: 110 + 270 + 3 * 150
    // + 100 = 930, plus five gaps of 14, makes 1000 units before the padding.
    stack.fitContent = true;

    AddText(column, "gdpr", "Your privacy matters", 110, 56).SetBold(true);
    AddText(column, "gdprtip", "May our partners use data from your device to show you ads that suit you better?", 270,
            42);
    // The handlers capture the component itself through the reference, not a local of Build, so
    // they stay valid after Build returns for as long as the component lives.
    AddLink(column, "Privacy policy", [&gdpr] { gdpr.ClickURL(); });
    AddAnswer(column, "gdpryes", "Yes, show relevant ads", art, [&gdpr] { gdpr.ClickYes(); });
    AddAnswer(column, "gdprno", "No, show less relevant ads", art, [&gdpr] { gdpr.ClickNo(); });
    AddText(column, "gdprtip2", "You can change your choice at any time in the menu.", 100, 32);
    Localise(sceneRoot, column);
    return consent;
}

void ConsentPanelBuilder::AddMenuButton(MenuPanelBuilder& menu, InterfaceArt& art) {
    // Copied to a local so that the handler captures the panel's pointer and not `this`: the
    // builder may be a short-lived value, gone long before the button is pressed.
    GameObject* shown = panel;
    engine::Button& button = menu.AddButton("gdprButton", "gdprbutton", "Privacy settings", art.Get("icon_privacy"),
                                            [shown] { shown->SetActive(true); });
    gdpr->gdprButton = &button.Object();
}

} // namespace scene
