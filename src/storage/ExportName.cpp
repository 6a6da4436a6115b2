/*
 * Formats a broken-down local time into a zero-padded name and appends the extension unchanged.
 */
#include "storage/ExportName.h"

#include <cstdio>

namespace storage {

std::string ExportName::For(const std::tm& localTime, const std::string& extension) {
    // Hours 0 and 12 both leave remainder 0 and show as 12.
    int hour = localTime.tm_hour % 12 == 0 ? 12 : localTime.tm_hour % 12;
    char name[64];
    std::snprintf(name, sizeof name, "avatar-%02d.%02d.%04d-%02d.%02d.%02d", localTime.tm_mon + 1, localTime.tm_mday,
                  localTime.tm_year + 1900, hour, localTime.tm_min, localTime.tm_sec);
    return name + extension;
}

} // namespace storage
