#pragma once

#include <ctime>
#include <string>

namespace storage {

// The names of the files the app exports: "avatar-", the local date "MM.dd.yyyy", "-", the local time
// "hh.mm.ss" on the 12-hour clock without a marker, then the extension: ".png" for the picture, ".avatar"
// for the avatar file (avatar-07.14.2023-03.25.09.png).
class ExportName {
public:
    static std::string For(const std::tm& localTime, const std::string& extension);
};

} // namespace storage
