#pragma once

#include "engine/gui/kit/Widgets.h"
#include "engine/math/Vec2.h"

namespace engine {

// How a modal panel looks and where its window sits.
struct ModalPanelLook {
    // The shade's name: the shade shows and hides the whole panel.
    std::string name{};
    // Laid over everything behind the panel.
    Color shade = Color::Clear();
    std::string windowName = "Panel";
    // The window's size in canvas units, and the point of the parent it sits at (its pivot there too),
    // `position` units away from it.
    Vec2 size{};
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{};
    // The window scales down, keeping its aspect, to stay this many units inside every edge of the
    // parent (on a small or landscape screen); its pivot must lie inside that margin.
    float margin = 24;
    // A window whose content gives way (a list that scrolls, a picture that shrinks) gets shorter
    // first, down to this height, before it scales; 0 keeps its height.
    float minimumHeight = 0;
    // The window's art, tinted `color`; null draws a plain rectangle of `color`.
    std::shared_ptr<Sprite> sprite{};
    Color color = Color::White();
    // When not empty, the window sits in a child of the shade so named, which fills the shade until the
    // owner narrows it (Room), so that the window keeps clear of part of the screen while the shade
    // still covers all of it.
    std::string roomName{};
};

// A button of a modal panel with a caption: its art, and its caption's look in a child named "Text".
struct ButtonLook {
    std::shared_ptr<Sprite> sprite{};
    Color color = Color::White();
    TextStyle text{};
    float textInset = 0;
};

// A modal panel of the widget kit: a shade over the whole of its parent that catches every press, so that
// nothing behind it reacts while it shows, and a window on the shade that keeps the presses on its own
// background from reaching the shade and that scales down to fit the screen. Showing and hiding the shade
// shows and hides the panel. The Add operations put the usual parts on the window; its owner adds the
// rest to Window() and keeps the shade.
class ModalPanel {
public:
    // Builds the panel, hidden, as the last child of `parent` (a canvas or an object that fills one).
    static ModalPanel Build(GameObject& parent, const ModalPanelLook& look);
    // The panel that `shade` and its child `window` make, for an owner that adds parts after building it.
    ModalPanel(GameObject& shade, GameObject& window) : shade(&shade), window(&window) {}

    GameObject& Shade() const { return *shade; }
    GameObject& Window() const { return *window; }
    // What the window is placed and fitted in: its room, or the shade when it has none.
    GameObject& Room() const { return *window->Parent(); }

    // A child of the window named `name` across its width, `sideMargin` units in from its sides and
    // `height` units high, its top `top` units below the window's top: the place of a title or a message.
    GameObject& AddBand(const std::string& name, float top, float height, float sideMargin) const;
    // A band (as AddBand) with a label showing `text` in `style`; returns the label.
    Label& AddText(const std::string& name, std::string text, const TextStyle& style, float top, float height,
                   float sideMargin = 40) const;
    // A button named `name` of `size`, centred `centre` units from the window's bottom centre, showing
    // `text` when it is not empty; a press calls `onClick`.
    Button& AddButton(const std::string& name, const std::string& text, const ButtonLook& look, Vec2 centre, Vec2 size,
                      std::function<void()> onClick) const;
    // A square icon button named `name`, `side` units wide, centred `centre` units from the window's
    // top-right corner (negative: inwards); a press hides the panel, then calls the listeners added since.
    Button& AddCloseButton(const std::string& name, const IconLook& look, Vec2 centre, float side) const;
    // Makes the shade a button: a press beside the window calls `onPress` (the window catches its own
    // presses), and the shade shows the press states.
    Button& OnPressBeside(std::function<void()> onPress) const;
    // Lets the back key close the panel while it is the topmost one shown (see BackKeyPanel): it calls
    // `close`, or hides the panel when `close` is empty.
    void CloseOnBack(std::function<void()> close = nullptr) const;

private:
    GameObject* shade;
    GameObject* window;
};

} // namespace engine
