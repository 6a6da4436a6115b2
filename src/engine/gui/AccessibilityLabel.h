#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {

class Button;

// What a control is called for a person who does not see it, and what the keyboard's focus ring shows
// beside it. A button whose caption says what it does needs none: its caption is its name. A button
// that shows a pictogram or a picture carries one, with a fixed text or, where what it shows changes (a
// grid cell that scrolls), a function that tells it when asked. The scene builders put them on.
class AccessibilityLabel : public ComponentOf<AccessibilityLabel> {
public:
    std::string text;
    std::function<std::string()> describe;

    // Puts `text` on `object`'s label, adding one when it has none.
    static AccessibilityLabel& Set(GameObject& object, std::string text);
    // Puts `describe` on `object`'s label, adding one when it has none.
    static AccessibilityLabel& Describe(GameObject& object, std::function<std::string()> describe);
    // The name of `button`: what its label tells, else the texts of the labels shown on it, joined by
    // spaces; empty when it has neither.
    static std::string Of(const Button& button);
};

} // namespace engine
