#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {

// Makes its object a panel that the device's back key (Escape) closes: while it shows, a back press
// reaches the topmost shown panel only, the one drawn last, and goes no further. A panel joins the back
// order with one call to On as it is built; where it is drawn gives its place in the order. The app's
// one back handler calls CloseTop for every press.
class BackKeyPanel : public ComponentOf<BackKeyPanel> {
public:
    // What a back press does while this panel is on top. Empty: nothing, and the press stops here (a
    // progress overlay that must not be left).
    std::function<void()> close;

    // Puts `close` on `object`'s BackKeyPanel, adding one when it has none.
    static BackKeyPanel& On(GameObject& object, std::function<void()> close);
    // Gives this frame's back press to what is on top: the text field being edited ends its edit, keeping
    // its text; else the topmost shown panel runs its close. False when nothing took the press: the app's
    // back handler then acts for the bare app (the editor quits).
    static bool CloseTop(Engine& engine);
    // The topmost shown panel, the one a back press would close, or null while the bare app shows. Keys
    // that act on the app (shortcuts, the focus ring) ask it, so that nothing passes through a panel.
    static BackKeyPanel* TopmostShown(Engine& engine);
};

} // namespace engine
