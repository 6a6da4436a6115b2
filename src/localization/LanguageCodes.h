#pragma once

#include <string>
#include <string_view>

namespace localization {

// The string tables' codes for the device languages. Some codes are not the standard ones: the tables
// were named "by" for Belarusian, "sv" for Slovenian and "ua" for Ukrainian. Every other language
// (Swedish and Chinese among them) gets the English table.
class LanguageCodes {
public:
    // The code of the table for a device language given by its English name; "en" when it has none.
    static std::string TableCode(std::string_view deviceLanguage);
    // Whether the texts of the table `code` read from right to left, so that a row of an icon and its
    // text starts on the right.
    static bool RightToLeft(std::string_view code);
};

} // namespace localization
