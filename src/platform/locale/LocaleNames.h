#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device language as the app names languages: the English name for an ISO 639-1 code ("de" ->
// "German"), in any letter case and ignoring a region or script after "-" or "_" ("pt_BR"); "English" for
// a code not in the table. The system services of every platform name the device locale with it.
std::string EnglishLanguageName(std::string_view languageCode);

// A region as the app keeps it: a two-letter country code in capitals ("at" -> "AT"), empty when the code
// is not two ASCII letters.
std::string RegionCode(std::string_view countryCode);

} // namespace platform
