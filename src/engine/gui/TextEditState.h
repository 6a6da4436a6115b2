#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The editing state of a one-line text field, apart from any drawing: UTF-8 text, a caret between
// code points, a limit on the number of code points, a filter that may drop or change each typed
// character, and a selection of the whole text that the next edit replaces (as a field that selects
// its text when focused has it). InputField owns one; the operations report whether the text changed.
class TextEditState {
public:
    // Called for each typed code point with the text and caret (a byte offset) it would go into; returns
    // the code point to insert, or nothing to drop it.
    using Filter = std::function<std::optional<char32_t>(const std::string& text, size_t caret, char32_t added)>;

    const std::string& Text() const { return text; }
    // Replaces the text as it is (no filter; the limit cuts it) and puts the caret at its end.
    bool SetText(const std::string& value);
    // The caret as a byte offset into the text, always at a code point boundary.
    size_t Caret() const { return caret; }
    // Code points the text may hold; 0 means no limit.
    void SetCharacterLimit(size_t limit) { characterLimit = limit; }
    size_t CharacterLimit() const { return characterLimit; }
    void SetFilter(Filter f) { filter = std::move(f); }

    // Selects the whole text (nothing when it is empty); the caret goes to its end.
    void SelectAll();
    bool HasSelection() const { return selected; }

    // Inserts typed UTF-8 at the caret, code point by code point through the filter, up to the limit;
    // the first character that goes in replaces a selection. Line breaks and other control characters
    // are dropped: the field holds one line.
    bool Insert(const std::string& typed);
    // Removes the code point before the caret, or the selection.
    bool Backspace();
    // Removes the code point after the caret, or the selection.
    bool Delete();
    // The moves drop a selection: Left and Home to the start, Right and End to the end.
    void MoveLeft();
    void MoveRight();
    void MoveHome();
    void MoveEnd();

    // The number of code points in the text.
    size_t Length() const;

private:
    std::string text;
    size_t caret = 0;
    size_t characterLimit = 0;
    Filter filter;
    bool selected = false;

    // Removes the selected text; true when there was a selection.
    bool RemoveSelection();
};

} // namespace engine
