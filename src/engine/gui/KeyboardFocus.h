#pragma once

#include "engine/gui/FocusNavigation.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Button;
class Label;

// The keyboard's way around the app on a desktop: the arrow keys move a focus ring from button to button
// of what shows on top (the topmost panel, else the bare app, so that nothing behind a panel is
// reached), Enter presses the button the ring is on, and a caption beside the ring tells the button's
// name (AccessibilityLabel). A button in a scroll view is scrolled into view as the ring reaches it; at
// the end of a row of buttons that share a parent (a grid), Left and Right go on in the row before or
// after. The ring appears with the first arrow, at the first button in reading order; it goes away when
// a finger or the mouse presses, or when its button does and nothing else shows on top. While a text
// field is edited, the keys are the field's. The scene builds the ring's objects, drawn over
// everything, under this component's object.
class KeyboardFocus : public ComponentOf<KeyboardFocus> {
public:
    RectTransform* ring = nullptr;
    RectTransform* caption = nullptr;
    Label* captionText = nullptr;
    // Canvas units between a button and its ring, and between the ring and the caption.
    float ringMargin = 10;
    float captionGap = 12;

    KeyboardFocus() = default;
    // A copy starts with nothing focused.
    KeyboardFocus(const KeyboardFocus& other);

    // Shows the ring on `button`.
    void Focus(Button& button);
    Button* Focused() const { return *focused; }
    bool Showing() const;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    GameObject& Scope() const;
    std::vector<Button*> Candidates(GameObject& scope) const;
    void Move(FocusDirection direction);
    void Follow();
    void Hide();
    void Place();

    // Shared with the scene's destroy listener, which forgets a button that goes away.
    std::shared_ptr<Button*> focused = std::make_shared<Button*>(nullptr);
    uint64_t pressesSeen = 0;
    Rect placedFor{};
};

} // namespace engine
