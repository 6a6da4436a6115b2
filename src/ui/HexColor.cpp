/*
 * Converts between colours and hex text, and filters what is typed into such a text. Parse and
 * FilterTyped share DigitValue, so both accept the same digits.
 */
#include "ui/HexColor.h"

namespace ui {

namespace {

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<engine::Color> HexColor::Parse(std::string_view text, Forms forms) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    bool shortForm = text.size() == 3 && forms == Forms::SixOrThreeDigits;
    if (text.size() != 6 && !shortForm)
        return std::nullopt;
    int digits[6];
    for (size_t i = 0; i < text.size(); ++i)
        if ((digits[i] = DigitValue(text[i])) < 0)
            return std::nullopt;
    auto channel = [&](int index) {
        // A short digit is doubled by 17, as 16 + 1: A is 10 and gives 170, which is AA. In the
        // long form B5 gives 11 * 16 + 5 = 181.
        int value = shortForm ? digits[index] * 17 : digits[index * 2] * 16 + digits[index * 2 + 1];
        return static_cast<uint8_t>(value);
    };
    return engine::Color::FromBytes(channel(0), channel(1), channel(2));
}

std::string HexColor::Format(engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (float channel : {color.r, color.g, color.b}) {
        uint8_t byte = engine::Color::ToByte(channel);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

std::optional<char32_t> HexColor::FilterTyped(const std::string& text, size_t caret, char32_t added) {
    if (added == '#')
        return caret == 0 && (text.empty() || text.front() != '#') ? std::optional<char32_t>(added) : std::nullopt;
    // The range check comes before the cast, which could fold a wider character onto a digit: code
    // 321 would become 65, the letter A.
    if (added > 127 || DigitValue(static_cast<char>(added)) < 0)
        return std::nullopt;
    // Nothing goes before a leading '#'.
    if (caret == 0 && !text.empty() && text.front() == '#')
        return std::nullopt;
    return added >= 'a' && added <= 'f' ? added - 'a' + 'A' : added;
}

} // namespace ui
