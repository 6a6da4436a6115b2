// The date of a save slot as the device's culture writes it.

#include "storage/SaveDateText.h"

#include "DecemberAfternoon.h"

#include <gtest/gtest.h>

namespace {

// Formats one fixed time, 3 December 2026 at 15:04:05, for a row of languages and regions. The
// single-digit day and the hour past noon make field order, zero padding and the 12-hour clock
// visible.
TEST(SaveDateText, FollowsTheCultureOfTheDeviceLanguage) {
    const std::tm afternoon = apptest::ADecemberAfternoon();
    struct Case {
        const char* language;
        const char* region;
        const char* text;
    };
    // Thai counts years in the Buddhist era, 2026 + 543 = 2569. An empty region takes the
    // language's default form, and the unknown "Klingon" gets a padded month-first date with a
    // 24-hour clock.
    const Case cases[] = {
        {"English", "", "12/3/2026\n3:04:05 PM"},      {"English", "GB", "03/12/2026\n15:04:05"},
        {"German", "DE", "03.12.2026\n15:04:05"},      {"Japanese", "", "2026/12/03\n15:04:05"},
        {"Thai", "", "3/12/2569\n15:04:05"},           {"Korean", "", "2026-12-03\n오후 3:04:05"},
        {"Arabic", "", "03/12/2026\n03:04:05 م"},      {"Finnish", "", "3.12.2026\n15.04.05"},
        {"Slovenian", "", "3. 12. 2026\n15:04:05"},    {"Turkish", "", "3.12.2026\n15:04:05"},
        {"Chinese", "CN", "2026/12/3\n15:04:05"},      {"Chinese", "", "2026/12/3\n15:04:05"},
        {"Chinese", "TW", "2026/12/3\n下午 03:04:05"}, {"Chinese", "HK", "3/12/2026\n15:04:05"},
        {"Klingon", "", "12/03/2026\n15:04:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storage::SaveDateText::Format(afternoon, c.language, c.region), c.text) << c.language;
    // Hour 0 must read as 12 AM, not 0.
    std::tm midnight = afternoon;
    midnight.tm_hour = 0;
    EXPECT_EQ(storage::SaveDateText::Format(midnight, "English", "US"), "12/3/2026\n12:04:05 AM");
}

} // namespace
