/*
 * Lets the user edit a line of text from the keyboard. A click focuses the field and selects it in
 * the EventSystem; each frame while focused, keys and typed text go to `state`, and changes are
 * passed on to the label, the placeholder and the listeners. Editing ends on Return, on
 * deselection or when the field is made not interactable, and all three go through EndEdit.
 */
#include "engine/gui/InputField.h"

#include "engine/Engine.h"
#include "engine/backend/Display.h"
#include "engine/gui/EventSystem.h"
#include "engine/scene/CloneMap.h"

#include <cmath>

namespace engine {

InputField* InputField::Focused(Engine& engine) {
    auto* field = dynamic_cast<InputField*>(engine.Events().Selected());
    return field && field->IsFocused() ? field : nullptr;
}

void InputField::SetText(const std::string& text, Notify notify) {
    if (state.SetText(text))
        TextChanged(notify);
}

void InputField::SetPlaceholderText(const std::string& text) {
    if (placeholder)
        placeholder->SetText(text);
}

void InputField::SetInteractable(bool value) {
    // Set before EndEdit, so a listener of `onEndEdit` that calls Focus is refused.
    interactable = value;
    if (!interactable)
        EndEdit();
}

void InputField::Focus() {
    if (focused || !interactable || !IsActiveAndEnabled())
        return;
    focused = true;
    if (selectAllOnFocus)
        state.SelectAll();
    else
        state.MoveEnd();
    caretShownAt = GetEngine().GetTime().Now();
    // If another field was selected, this call ends its editing, which turns text input off. Text
    // input must therefore be turned on afterwards, or this field would get focus without it.
    GetEngine().Events().SetSelected(this);
    GetEngine().GetDisplay().SetTextInput(true);
}

void InputField::EndEdit() {
    if (!focused)
        return;
    // Cleared first because SetSelected below comes back through OnDeselect, and that second call
    // must return at once; `onEndEdit` so fires once.
    focused = false;
    state.MoveEnd();
    Engine& engine = GetEngine();
    // When a new selection caused the call, Selected() is already the new component and must be
    // left alone.
    if (engine.Events().Selected() == this)
        engine.Events().SetSelected(nullptr);
    engine.GetDisplay().SetTextInput(false);
    onEndEdit.Invoke(state.Text());
}

bool InputField::CaretVisible() const {
    if (!focused || state.HasSelection())
        return false;
    if (caretBlinkPeriod <= 0)
        return true;
    double since = GetEngine().GetTime().Now() - caretShownAt;
    // With a period of 1 second the caret shows for the first half second after `caretShownAt`,
    // hides for the next, and so on.
    return std::fmod(since, static_cast<double>(caretBlinkPeriod)) < caretBlinkPeriod / 2;
}

void InputField::OnPointerClick(const PointerEvent&) { Focus(); }

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnFrame() {
    if (!focused)
        return;
    const Input& input = GetEngine().GetInput();
    // Other keys and text arriving in the same frame as Return are dropped.
    if (input.GetKeyDown(Key::Return)) {
        EndEdit();
        return;
    }
    // One frame's keys and text arrive together; keys go first, as a person edits and then types on.
    bool changed = ApplyKeys();
    // Insert stands on the left so that it runs even when a key has already changed the text; the
    // other way round, `||` would skip it.
    changed = state.Insert(input.TypedText()) || changed;
    if (changed)
        TextChanged(Notify::Yes);
}

bool InputField::ApplyKeys() {
    const Input& input = GetEngine().GetInput();
    // Keys pressed in one frame are applied in the fixed order below. The caller reports the
    // change, so keys and text together notify listeners once.
    size_t caretBefore = state.Caret();
    bool changed = false;
    if (input.GetKeyDown(Key::Backspace))
        changed = state.Backspace() || changed;
    if (input.GetKeyDown(Key::Delete))
        changed = state.Delete() || changed;
    if (input.GetKeyDown(Key::Left))
        state.MoveLeft();
    if (input.GetKeyDown(Key::Right))
        state.MoveRight();
    if (input.GetKeyDown(Key::Home))
        state.MoveHome();
    if (input.GetKeyDown(Key::End))
        state.MoveEnd();
    // Restarting the blink keeps the caret in sight while it is being moved.
    if (state.Caret() != caretBefore)
        caretShownAt = GetEngine().GetTime().Now();
    return changed;
}

void InputField::TextChanged(Notify notify) {
    caretShownAt = GetEngine().GetTime().Now();
    // The label is updated before the listeners run, so they find it showing the new text.
    ShowText();
    if (notify == Notify::Yes)
        onValueChanged.Invoke(state.Text());
}

void InputField::ShowText() {
    if (textComponent)
        textComponent->SetText(state.Text());
    // The placeholder's whole object is switched, so it shows only while the text is empty.
    if (placeholder)
        placeholder->Object().SetActive(state.Text().empty());
}

void InputField::RemapReferences(const CloneMap& map) {
    map.Remap(textComponent);
    map.Remap(placeholder);
}

void InputField::CopyListenersFrom(const Component& original) {
    if (auto* field = dynamic_cast<const InputField*>(&original)) {
        onValueChanged.CopyListenersFrom(field->onValueChanged);
        onEndEdit.CopyListenersFrom(field->onEndEdit);
    }
}

} // namespace engine
