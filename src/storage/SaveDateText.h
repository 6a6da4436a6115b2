#pragma once

#include <ctime>
#include <string>

namespace storage {

// The date and time of a save as the device's culture writes them: the short date, a line feed and the
// long time, in the patterns of the culture of the device language (and region, for English). The menu
// labels slots that have no preview picture with it. Gregorian dates with Latin digits everywhere, but
// in Thai, whose culture counts years in the Buddhist era.
class SaveDateText {
public:
    // `language` is the device language by English name ("German"), `region` two letters or empty.
    static std::string Format(const std::tm& localTime, const std::string& language, const std::string& region);
};

} // namespace storage
