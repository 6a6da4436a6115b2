/*
 * Turns the codes of a device locale into the forms the app uses: a language by a search through a
 * fixed table, a region by a check of its form. Neither function reports an error; input it cannot
 * use gives a fixed fallback.
 */
#include "platform/locale/LocaleNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace platform {

namespace {

// "in" and "iw" are the old codes of Indonesian and Hebrew that some systems still report; "nn" is the
// other written form of Norwegian.
constexpr std::array<std::pair<std::string_view, std::string_view>, 46> kLanguageNames{{
    {"af", "Afrikaans"},      {"ar", "Arabic"},     {"be", "Belarusian"},     {"bg", "Bulgarian"},
    {"bs", "Serbo-Croatian"}, {"ca", "Catalan"},    {"cs", "Czech"},          {"da", "Danish"},
    {"de", "German"},         {"el", "Greek"},      {"en", "English"},        {"es", "Spanish"},
    {"et", "Estonian"},       {"eu", "Basque"},     {"fi", "Finnish"},        {"fo", "Faroese"},
    {"fr", "French"},         {"he", "Hebrew"},     {"hr", "Serbo-Croatian"}, {"hu", "Hungarian"},
    {"id", "Indonesian"},     {"in", "Indonesian"}, {"is", "Icelandic"},      {"it", "Italian"},
    {"iw", "Hebrew"},         {"ja", "Japanese"},   {"ko", "Korean"},         {"lt", "Lithuanian"},
    {"lv", "Latvian"},        {"nb", "Norwegian"},  {"nl", "Dutch"},          {"nn", "Norwegian"},
    {"no", "Norwegian"},      {"pl", "Polish"},     {"pt", "Portuguese"},     {"ro", "Romanian"},
    {"ru", "Russian"},        {"sk", "Slovak"},     {"sl", "Slovenian"},      {"sr", "Serbo-Croatian"},
    {"sv", "Swedish"},        {"th", "Thai"},       {"tr", "Turkish"},        {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},     {"zh", "Chinese"},
}};

// The cast to unsigned char matters because std::tolower is undefined for the negative values that
// bytes above 127 have where char is signed.
std::string Lowercase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

std::string EnglishLanguageName(std::string_view languageCode) {
    // Without a separator, find_first_of gives npos and substr keeps the whole code. "pt_BR" is
    // cut at index 2 to "pt", and "zh-Hant-TW" at its first hyphen to "zh".
    std::string code = Lowercase(languageCode.substr(0, languageCode.find_first_of("-_")));
    // The code is in lower case by now, so the table's keys must be too, or they would not be
    // found.
    for (const auto& [knownCode, name] : kLanguageNames)
        if (knownCode == code)
            return std::string(name);
    // An empty code ends here as well, and so does a three-letter one such as "deu", since the
    // whole code must match.
    return "English";
}

std::string RegionCode(std::string_view countryCode) {
    // The size is tested first, so that both index accesses stay in range; "USA" and "" stop
    // there.
    if (countryCode.size() != 2 || !std::isalpha(static_cast<unsigned char>(countryCode[0])) ||
        !std::isalpha(static_cast<unsigned char>(countryCode[1])))
        return "";
    std::string region(countryCode);
    for (char& c : region)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return region;
}

} // namespace platform
