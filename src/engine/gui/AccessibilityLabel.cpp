/*
 * Gives controls a spoken name. Set and Describe fill the one label component an object carries,
 * and Of reads it back, turning to the captions on the button when it tells nothing.
 */
#include "engine/gui/AccessibilityLabel.h"

#include "engine/gui/Button.h"
#include "engine/gui/Label.h"

namespace engine {

namespace {

AccessibilityLabel& On(GameObject& object) {
    auto* label = object.GetComponent<AccessibilityLabel>();
    return label ? *label : object.AddComponent<AccessibilityLabel>();
}

} // namespace

AccessibilityLabel& AccessibilityLabel::Set(GameObject& object, std::string text) {
    AccessibilityLabel& label = On(object);
    label.text = std::move(text);
    return label;
}

AccessibilityLabel& AccessibilityLabel::Describe(GameObject& object, std::function<std::string()> describe) {
    AccessibilityLabel& label = On(object);
    label.describe = std::move(describe);
    return label;
}

std::string AccessibilityLabel::Of(const Button& button) {
    if (const auto* own = button.Object().GetComponent<AccessibilityLabel>()) {
        // The function wins over the fixed text, even when it returns an empty string; a label
        // with neither falls through to the captions.
        if (own->describe)
            return own->describe();
        if (!own->text.empty())
            return own->text;
    }
    std::string caption;
    // Captions "Save" and "All" give "Save All"; disabled or empty labels add no stray space.
    for (const Label* label : button.Object().GetComponentsInChildren<Label>())
        if (label->Enabled() && !label->Text().empty())
            caption += (caption.empty() ? "" : " ") + label->Text();
    return caption;
}

} // namespace engine
