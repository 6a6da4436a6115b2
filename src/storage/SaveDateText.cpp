/*
 * Turns a local time into two lines of text by choosing a culture's patterns and interpreting them
 * letter by letter. Format looks the culture up once, then runs Apply on its date pattern and on
 * its time pattern, handing the culture along for the markers and the year offset. The cultures
 * are function-local statics, built on the first lookup and only read afterwards, so the reference
 * passed around stays valid.
 */
#include "storage/SaveDateText.h"

#include <map>

namespace storage {

namespace {

// Patterns: d/dd day, M/MM month, yyyy year, H/HH 24-hour, h/hh 12-hour, mm minutes, ss seconds, t the
// culture's morning or afternoon marker; any other character stands for itself.
struct Culture {
    const char* shortDate;
    const char* longTime;
    const char* morning = "";
    const char* afternoon = "";
    // Added to the Gregorian year before it is written: 543 turns 2023 into 2566.
    int yearOffset = 0;
};

// English and Chinese are decided by region before the table is consulted. Other languages match
// by their exact name, whatever the region, and an unknown name gets the invariant patterns.
const Culture& CultureOf(const std::string& language, const std::string& region) {
    static const Culture invariant{"MM/dd/yyyy", "HH:mm:ss"};
    static const Culture unitedStates{"M/d/yyyy", "h:mm:ss t", "AM", "PM"};
    static const Culture britishEnglish{"dd/MM/yyyy", "HH:mm:ss"};
    // Chinese as mainland China, Taiwan and Hong Kong (and Macau) write it.
    static const Culture simplifiedChinese{"yyyy/M/d", "H:mm:ss"};
    static const Culture taiwaneseChinese{"yyyy/M/d", "t hh:mm:ss", "上午", "下午"};
    static const Culture hongKongChinese{"d/M/yyyy", "H:mm:ss"};
    static const std::map<std::string, Culture> cultures{
        {"Arabic", {"dd/MM/yyyy", "hh:mm:ss t", "ص", "م"}},
        {"Belarusian", {"dd.MM.yyyy", "H:mm:ss"}},
        {"Bulgarian", {"d.M.yyyy г.", "H:mm:ss ч."}},
        {"Czech", {"dd.MM.yyyy", "H:mm:ss"}},
        {"Dutch", {"d-M-yyyy", "HH:mm:ss"}},
        {"Finnish", {"d.M.yyyy", "H.mm.ss"}},
        {"French", {"dd/MM/yyyy", "HH:mm:ss"}},
        {"German", {"dd.MM.yyyy", "HH:mm:ss"}},
        {"Greek", {"d/M/yyyy", "h:mm:ss t", "π.μ.", "μ.μ."}},
        {"Hungarian", {"yyyy. MM. dd.", "H:mm:ss"}},
        {"Italian", {"dd/MM/yyyy", "HH:mm:ss"}},
        {"Japanese", {"yyyy/MM/dd", "H:mm:ss"}},
        {"Korean", {"yyyy-MM-dd", "t h:mm:ss", "오전", "오후"}},
        {"Polish", {"dd.MM.yyyy", "HH:mm:ss"}},
        {"Portuguese", {"dd/MM/yyyy", "HH:mm:ss"}},
        {"Romanian", {"dd.MM.yyyy", "HH:mm:ss"}},
        {"Russian", {"dd.MM.yyyy", "H:mm:ss"}},
        {"Slovak", {"d. M. yyyy", "H:mm:ss"}},
        {"Slovenian", {"d. MM. yyyy", "H:mm:ss"}},
        {"Spanish", {"dd/MM/yyyy", "H:mm:ss"}},
        {"Swedish", {"yyyy-MM-dd", "HH:mm:ss"}},
        {"Thai", {"d/M/yyyy", "H:mm:ss", "", "", 543}},
        {"Turkish", {"d.MM.yyyy", "HH:mm:ss"}},
        {"Ukrainian", {"dd.MM.yyyy", "H:mm:ss"}},
    };
    // An empty region counts as the United States; any other than "US" takes the day-first British
    // patterns.
    if (language == "English")
        return region.empty() || region == "US" ? unitedStates : britishEnglish;
    if (language == "Chinese")
        return region == "TW"                     ? taiwaneseChinese
               : region == "HK" || region == "MO" ? hongKongChinese
                                                  : simplifiedChinese;
    auto found = cultures.find(language);
    return found == cultures.end() ? invariant : found->second;
}

// Pads with zeros up to `digits` but never cuts: 7 in two digits gives "07", 14 in one digit stays
// "14". The comparison keeps the unsigned subtraction from wrapping around.
std::string Number(int value, size_t digits) {
    std::string text = std::to_string(value);
    return std::string(digits > text.size() ? digits - text.size() : 0, '0') + text;
}

// A run of one letter is one field, and its length is the least number of digits: "M/d/yyyy" on 14
// July 2023 gives "7/14/2023".
std::string Apply(const std::string& pattern, const std::tm& time, const Culture& culture) {
    std::string text;
    for (size_t i = 0; i < pattern.size();) {
        char letter = pattern[i];
        size_t run = pattern.find_first_not_of(letter, i) - i;
        // A run that reaches the end of the pattern, as "yyyy" often does, makes the search return
        // npos, so its length is cut to what is left.
        if (i + run > pattern.size())
            run = pattern.size() - i;
        int hour12 = time.tm_hour % 12 == 0 ? 12 : time.tm_hour % 12;
        switch (letter) {
        case 'd':
            text += Number(time.tm_mday, run);
            break;
        case 'M':
            text += Number(time.tm_mon + 1, run);
            break;
        case 'y':
            text += Number(time.tm_year + 1900 + culture.yearOffset, run);
            break;
        case 'H':
            text += Number(time.tm_hour, run);
            break;
        case 'h':
            text += Number(hour12, run);
            break;
        case 'm':
            text += Number(time.tm_min, run);
            break;
        case 's':
            text += Number(time.tm_sec, run);
            break;
        // The marker is written once whatever the run's length; noon already counts as afternoon.
        case 't':
            text += time.tm_hour < 12 ? culture.morning : culture.afternoon;
            break;
        // Separators and the bytes of non-ASCII text such as "г." pass through here unchanged.
        default:
            text.append(run, letter);
            break;
        }
        i += run;
    }
    return text;
}

} // namespace

std::string SaveDateText::Format(const std::tm& localTime, const std::string& language, const std::string& region) {
    const Culture& culture = CultureOf(language, region);
    return Apply(culture.shortDate, localTime, culture) + "\n" + Apply(culture.longTime, localTime, culture);
}

} // namespace storage
