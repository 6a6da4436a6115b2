/*
 * Builds one modal dialog and reuses it for every alert. Create makes the panel and its two texts
 * once, and Show replaces the texts and buttons, then brings the dialog to the front. The
 * component sits on the shade object, so switching that object off hides the window along with it.
 */
#include "platform/desktop/DesktopAlertDialog.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "platform/desktop/DesktopDialogLook.h"

namespace platform {

namespace {

constexpr float panelWidth = 860;
constexpr float buttonWidth = 320;
constexpr float buttonGap = 40;

} // namespace

DesktopAlertDialog& DesktopAlertDialog::Create(engine::Engine&, engine::GameObject& canvas) {
    engine::ModalPanel modal = DesktopDialogLook::Panel(canvas, "AlertDialog", {0.5f, 0.5f}, {}, {panelWidth, 560});
    auto& dialog = modal.Shade().AddComponent<DesktopAlertDialog>();
    // Back dismisses the alert as the system's own does, without running a button's action.
    modal.CloseOnBack();
    dialog.panel = &modal.Window();
    dialog.title = &modal.AddText("Title", "", DesktopDialogLook::Title(56), 50, 90);
    dialog.message = &modal.AddText("Message", "", DesktopDialogLook::Text(44), 160, 200);
    return dialog;
}

void DesktopAlertDialog::Show(const std::string& titleText, const std::string& messageText,
                              std::vector<AlertButton> buttons) {
    engine::Engine& engine = GetEngine();
    // The buttons of the previous alert go first, since each holds the action of a choice that no
    // longer applies.
    for (engine::GameObject* old : buttonObjects)
        engine.Destroy(*old);
    buttonObjects.clear();
    title->SetText(titleText);
    message->SetText(messageText);
    // Two buttons take 2 * 320 + 40 = 680 units, so their centres are at -340 + 160 = -180 and at
    // 180, an even row about the middle. The test for an empty list keeps the unsigned `size() -
    // 1` from wrapping round.
    float rowWidth =
        float(buttons.size()) * buttonWidth + float(buttons.size() > 0 ? buttons.size() - 1 : 0) * buttonGap;
    float x = -rowWidth / 2 + buttonWidth / 2;
    for (AlertButton& choice : buttons) {
        // The dialog is hidden before the action runs, so hiding cannot undo whatever the action
        // shows. A choice without an action just closes it.
        auto action = [this, run = std::move(choice.action)] {
            Object().SetActive(false);
            if (run)
                run();
        };
        engine::Button& button = engine::ModalPanel(Object(), *panel)
                                     .AddButton(choice.label, choice.label, DesktopDialogLook::Button(),
                                                {x, 40 + DesktopDialogLook::buttonHeight / 2},
                                                {buttonWidth, DesktopDialogLook::buttonHeight}, std::move(action));
        buttonObjects.push_back(&button.Object());
        x += buttonWidth + buttonGap;
    }
    // Siblings added to the canvas since the last alert would otherwise come after the dialog.
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

} // namespace platform
