/*
 * Maps a device language's English name to the code that completes a string table's resource name,
 * and tells from such a code which way its texts read. Both are pure lookups on constant data.
 */
#include "localization/LanguageCodes.h"

#include <array>
#include <utility>

namespace localization {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kLanguageCodes{{
    {"Arabic", "ar"},     {"Belarusian", "by"}, {"Bulgarian", "bg"}, {"Czech", "cs"},  {"Dutch", "nl"},
    {"English", "en"},    {"Finnish", "fi"},    {"French", "fr"},    {"German", "de"}, {"Greek", "el"},
    {"Hungarian", "hu"},  {"Italian", "it"},    {"Japanese", "ja"},  {"Korean", "ko"}, {"Polish", "pl"},
    {"Portuguese", "pt"}, {"Romanian", "ro"},   {"Russian", "ru"},   {"Slovak", "sk"}, {"Slovenian", "sv"},
    {"Spanish", "es"},    {"Thai", "th"},       {"Ukrainian", "ua"},
}};

} // namespace

std::string LanguageCodes::TableCode(std::string_view deviceLanguage) {
    // The match is exact, letter case included: "Russian" gives "ru", while "russian" runs through
    // the whole list and ends at "en".
    for (const auto& [name, code] : kLanguageCodes)
        if (name == deviceLanguage)
            return std::string(code);
    return "en";
}

// Arabic is the only language in the list above that is written from right to left.
bool LanguageCodes::RightToLeft(std::string_view code) { return code == "ar"; }

} // namespace localization
