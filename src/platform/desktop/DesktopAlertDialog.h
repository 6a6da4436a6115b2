#pragma once

#include "engine/scene/Component.h"
#include "platform/services/AlertDialog.h"

#include <vector>

namespace engine {
class Engine;
class Label;
} // namespace engine

namespace platform {

// The desktop's alert: an in-app modal dialog (the object "AlertDialog") over the whole editor, with a
// title, a message and one button per choice, each named after its label ("OK"). A press hides the
// dialog, then runs the button's action. launch::PlatformBackends hands the scene a factory that creates
// it on the canvas for the export.
class DesktopAlertDialog final : public engine::ComponentOf<DesktopAlertDialog>, public AlertDialog {
public:
    engine::GameObject* panel = nullptr;
    engine::Label* title = nullptr;
    engine::Label* message = nullptr;

    // Builds the hidden dialog as the last child of `canvas`.
    static DesktopAlertDialog& Create(engine::Engine& engine, engine::GameObject& canvas);

    void Show(const std::string& titleText, const std::string& messageText, std::vector<AlertButton> buttons) override;
    bool Showing() const { return Object().ActiveSelf(); }

private:
    std::vector<engine::GameObject*> buttonObjects;
};

} // namespace platform
