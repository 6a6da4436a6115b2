#pragma once

#include "engine/gui/kit/ModalPanel.h"

#include <string>

namespace platform {

// The look of the desktop's in-app system dialogs (the alert, the share sheet), which stand in for the
// system's own and so draw in plain colours without the app's art: what they give the engine's widget kit.
class DesktopDialogLook {
public:
    static constexpr engine::Color panelColor{0.97f, 0.97f, 0.98f, 1};
    static constexpr engine::Color textColor{0.12f, 0.12f, 0.14f, 1};
    static constexpr engine::Color buttonColor{0.16f, 0.45f, 0.86f, 1};
    // 48 dp on a phone.
    static constexpr float buttonHeight = 144;

    // A dialog's hidden modal panel: the shade `name` over the whole of `canvas`, dimming it, and a window
    // "Panel" of `size` canvas units at `anchor`, `position` units away from it, which may get shorter
    // down to `minimumHeight` before it scales to fit the screen (ModalPanelLook).
    static engine::ModalPanel Panel(engine::GameObject& canvas, const std::string& name, engine::Vec2 anchor,
                                    engine::Vec2 position, engine::Vec2 size, float minimumHeight = 0);
    // A dialog's title and its other texts, of `fontSize`, centred and wrapped.
    static engine::TextStyle Title(float fontSize);
    static engine::TextStyle Text(float fontSize);
    // A plain blue button with a white caption, on two lines or smaller when it is long.
    static engine::ButtonLook Button();
};

} // namespace platform
