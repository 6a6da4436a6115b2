#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The "#RRGGBB" notation of the colour picker's hex field.
class HexColor {
public:
    // Whether the three-digit short form ("#RGB", each digit doubled) is accepted as well as six digits.
    enum class Forms { SixDigits, SixOrThreeDigits };

    // Six (or, when allowed, three) hex digits in either case, with or without a leading '#'; nothing
    // for anything else. The colour is opaque.
    static std::optional<engine::Color> Parse(std::string_view text, Forms forms);
    // "#RRGGBB" in upper case, each channel rounded to 8 bits; the alpha is not shown.
    static std::string Format(engine::Color color);
    // The field's content filter: hex digits go in as upper case, '#' only as the first character.
    static std::optional<char32_t> FilterTyped(const std::string& text, size_t caret, char32_t added);
};

} // namespace ui
