#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/Label.h"
#include "engine/gui/PointerHandlers.h"
#include "engine/gui/TextEditState.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

// A one-line text field. A tap focuses it: it becomes the event system's selected component and asks
// the display for text entry (an on-screen keyboard where there is one). While focused it takes the
// frame's typed text and the editing keys (Backspace, Delete, Left, Right, Home, End); Return, a press
// anywhere else, or hiding the field ends the edit. onValueChanged follows every change of the text
// (also SetText); onEndEdit reports the text when an edit ends. The field's state lives here and in
// its TextEditState; drawing is left to its text label, its placeholder label (shown while the text is
// empty) and an InputCaret graphic, which reads the caret from the field. Scenes build it.
class InputField : public ComponentOf<InputField>, public PressHandler, public SelectHandler {
public:
    enum class Notify { Yes, No };

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Label* textComponent = nullptr;
    Label* placeholder = nullptr;
    // Seconds of one blink of the caret, on and off.
    float caretBlinkPeriod = 1.0f;
    // Whether a tap selects the whole text, so that typing replaces it (a field of short codes wants
    // that); otherwise the caret goes to the end of the text.
    bool selectAllOnFocus = false;

    const std::string& Text() const { return state.Text(); }
    // Replaces the text (the limit applies, the filter does not) with the caret at its end.
    void SetText(const std::string& text, Notify notify = Notify::Yes);
    // 0: no limit. Text already longer keeps its length until it is set again.
    void SetCharacterLimit(size_t limit) { state.SetCharacterLimit(limit); }
    // Decides for each typed character whether it goes in and as what (see TextEditState::Filter).
    void SetContentFilter(TextEditState::Filter filter) { state.SetFilter(std::move(filter)); }
    void SetPlaceholderText(const std::string& text);
    bool Interactable() const { return interactable; }
    // A field that is not interactable ignores taps and ends a running edit.
    void SetInteractable(bool value);

    bool IsFocused() const { return focused; }
    // The field being edited in `engine`, or null: keys that move around the app leave it its keys.
    static InputField* Focused(Engine& engine);
    // Starts an edit as a tap does (the text selected or the caret at its end); needs the field active.
    void Focus();
    // Ends a running edit and raises onEndEdit; nothing happens when the field is not focused.
    void EndEdit();
    // The caret as a byte offset into the text.
    size_t Caret() const { return state.Caret(); }
    // Whether the whole text is selected in the running edit.
    bool HasSelection() const { return focused && state.HasSelection(); }
    // Whether a focused field's caret is drawn now: it blinks, and shows at once after each edit.
    bool CaretVisible() const;

    void OnPointerClick(const PointerEvent&) override;
    void OnDeselect() override;

    void RemapReferences(const CloneMap& map) override;
    void CopyListenersFrom(const Component& original) override;

protected:
    void OnEnable() override { ShowText(); }
    void OnDisable() override { EndEdit(); }
    void OnFrame() override;

private:
    // The keys of this frame that edit; true when the text changed.
    bool ApplyKeys();
    void TextChanged(Notify notify);
    void ShowText();

    TextEditState state;
    bool interactable = true;
    bool focused = false;
    double caretShownAt = 0;
};

} // namespace engine
