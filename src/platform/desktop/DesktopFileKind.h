#pragma once

#include "platform/services/GalleryPicker.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// What the desktop's choosers ask the user for, for each kind of gallery file: the chooser window's
// title, the word its messages use for the file, the name of its filter, the file name extensions it
// offers (in lower case; any case matches) and their media types, where the portal can filter by them.
// The desktop gallery hands it to the portal, the chooser programs and its own list.
struct DesktopFileKind {
    std::string title;
    std::string noun;
    std::string filterName;
    std::vector<std::string> extensions;
    std::vector<std::string> mediaTypes;

    static const DesktopFileKind& Of(GalleryFileKind kind);
    // Whether the name of `file` ends in one of the extensions.
    bool Offers(const std::filesystem::path& file) const;
    // The extensions as name patterns, each in lower case and then in upper case ("*.png", "*.PNG").
    std::vector<std::string> Patterns() const;
};

} // namespace platform
