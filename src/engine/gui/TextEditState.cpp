#include "engine/gui/TextEditState.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at byte `i` of UTF-8 text, moving `i` past it; a byte that starts no
// well-formed sequence becomes U+FFFD, so the field's own text is always well-formed.
char32_t DecodeNext(const std::string& utf8, size_t& i) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    size_t extra = lead >= 0xF8 ? 99 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    bool wellFormed = !IsContinuation(lead) && i + extra < utf8.size();
    for (size_t k = 1; wellFormed && k <= extra; ++k)
        wellFormed = IsContinuation(static_cast<unsigned char>(utf8[i + k]));
    if (!wellFormed) {
        ++i;
        return 0xFFFD;
    }
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += extra + 1;
    return code;
}

// Appends the UTF-8 bytes of a code point.
void AppendEncoded(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

size_t CountCodePoints(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

} // namespace

size_t TextEditState::Length() const { return CountCodePoints(text); }

bool TextEditState::SetText(const std::string& value) {
    selected = false;
    // Without a list of code points in between: a colour picker sets its field's text in every frame of a
    // drag, and short texts then need no memory of their own.
    std::string kept;
    size_t count = 0;
    for (size_t i = 0; i < value.size();) {
        if (characterLimit > 0 && count == characterLimit)
            break;
        AppendEncoded(kept, DecodeNext(value, i));
        ++count;
    }
    caret = kept.size();
    if (kept == text)
        return false;
    text = std::move(kept);
    return true;
}

void TextEditState::SelectAll() {
    selected = !text.empty();
    caret = text.size();
}

bool TextEditState::RemoveSelection() {
    if (!selected)
        return false;
    selected = false;
    text.clear();
    caret = 0;
    return true;
}

bool TextEditState::Insert(const std::string& typed) {
    bool changed = false;
    for (size_t i = 0; i < typed.size();) {
        char32_t code = DecodeNext(typed, i);
        if (code < 0x20 || code == 0x7F)
            continue;
        std::optional<char32_t> accepted = code;
        // Over a selection the filter judges the character as the first of an empty field, which it
        // becomes.
        if (filter)
            accepted = selected ? filter({}, 0, code) : filter(text, caret, code);
        if (!accepted)
            continue;
        changed = RemoveSelection() || changed;
        if (characterLimit > 0 && Length() >= characterLimit)
            break;
        std::string bytes;
        AppendEncoded(bytes, *accepted);
        text.insert(caret, bytes);
        caret += bytes.size();
        changed = true;
    }
    return changed;
}

bool TextEditState::Backspace() {
    if (RemoveSelection())
        return true;
    if (caret == 0)
        return false;
    size_t start = caret;
    MoveLeft();
    text.erase(caret, start - caret);
    return true;
}

bool TextEditState::Delete() {
    if (RemoveSelection())
        return true;
    if (caret >= text.size())
        return false;
    size_t start = caret;
    MoveRight();
    text.erase(start, caret - start);
    caret = start;
    return true;
}

void TextEditState::MoveHome() {
    selected = false;
    caret = 0;
}

void TextEditState::MoveEnd() {
    selected = false;
    caret = text.size();
}

void TextEditState::MoveLeft() {
    if (selected) {
        MoveHome();
        return;
    }
    while (caret > 0) {
        --caret;
        if (!IsContinuation(static_cast<unsigned char>(text[caret])))
            break;
    }
}

void TextEditState::MoveRight() {
    if (selected) {
        MoveEnd();
        return;
    }
    while (caret < text.size()) {
        ++caret;
        if (caret == text.size() || !IsContinuation(static_cast<unsigned char>(text[caret])))
            break;
    }
}

} // namespace engine
