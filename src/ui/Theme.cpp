/*
 * Applies one set of colours to the elements listed in the scene when the theme is created, and
 * parses colours written as a hash and six hex digits. Null entries in the lists are skipped.
 */
#include "ui/Theme.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace ui {

namespace {

// The colour's red, green and blue with the alpha the element already has.
engine::Color KeepAlpha(engine::Color colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

// The element's own alpha survives, so a translucent border stays translucent.
template <class T> void Paint(const std::vector<T*>& elements, engine::Color colour) {
    for (T* element : elements)
        if (element)
            element->SetColor(KeepAlpha(colour, element->GetColor().a));
}

} // namespace

engine::Color Theme::Html(std::string_view notation) {
    unsigned value = 0;
    // Parsing has to reach the end of the text: "#12G456" stops at the G and throws.
    if (notation.size() != 7 || notation[0] != '#' ||
        std::from_chars(notation.data() + 1, notation.data() + 7, value, 16).ptr != notation.data() + 7)
        throw std::invalid_argument("not an HTML colour: " + std::string(notation));
    // The casts keep the low byte of each shift: #FF8040 gives 255, 128 and 64.
    return engine::Color::FromBytes(uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value));
}

void Theme::OnCreate() {
    Paint(Borders, Border());
    Paint(Backgrounds, Background());
    Paint(Texts, ButtonText());
    for (engine::Button* button : Buttons) {
        if (!button)
            continue;
        // Working on a copy keeps the button colours that are not set here.
        engine::ButtonColors colours = button->Colors();
        colours.normal = ButtonNormal();
        colours.highlighted = ButtonHighlighted();
        colours.pressed = ButtonPressed();
        colours.selected = ButtonPressed();
        button->SetColors(colours);
    }
    if (MoreButton)
        if (auto* image = MoreButton->Object().GetComponent<engine::Image>())
            image->SetColor(Border());
    Paint(MoreButtonText, ButtonNormal());
}

} // namespace ui
