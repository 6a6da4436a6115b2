/*
 * Fills in the engine kit's panel, text and button descriptions with one shared set of colours and
 * sizes, so that the desktop dialogs look alike. Fields not named in these initialisers keep the
 * defaults of the kit's own types.
 */
#include "platform/desktop/DesktopDialogLook.h"

namespace platform {

engine::ModalPanel DesktopDialogLook::Panel(engine::GameObject& canvas, const std::string& name, engine::Vec2 anchor,
                                            engine::Vec2 position, engine::Vec2 size, float minimumHeight) {
    return engine::ModalPanel::Build(canvas, {.name = name,
                                              .shade = {0, 0, 0, 0.55f},
                                              .size = size,
                                              .anchor = anchor,
                                              .position = position,
                                              .minimumHeight = minimumHeight,
                                              .color = panelColor});
}

engine::TextStyle DesktopDialogLook::Title(float fontSize) {
    return {.fontSize = fontSize, .color = textColor, .bold = true};
}

engine::TextStyle DesktopDialogLook::Text(float fontSize) { return {.fontSize = fontSize, .color = textColor}; }

engine::ButtonLook DesktopDialogLook::Button() {
    // The caption is 42 units high and may shrink to 30 to fit, with an inset of 12 keeping it off
    // the button's edges.
    return {.color = buttonColor,
            .text = {.fontSize = 42, .color = engine::Color::White(), .bestFitMinSize = 30},
            .textInset = 12};
}

} // namespace platform
