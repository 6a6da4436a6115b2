/*
 * Describes the two kinds of gallery file and matches file names against them. The extensions are
 * stored once, in lower case: Offers lowers the file's extension to compare it, and Patterns
 * derives both spellings for choosers that filter by pattern.
 */
#include "platform/desktop/DesktopFileKind.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string Lower(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes outside ASCII can have as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

const DesktopFileKind& DesktopFileKind::Of(GalleryFileKind kind) {
    // Both descriptions are built once, on first use, and live until the program ends, so callers
    // may keep the reference.
    static const DesktopFileKind picture{
        "Choose a picture", "picture", "Pictures", {".png", ".jpg", ".jpeg"}, {"image/png", "image/jpeg"}};
    static const DesktopFileKind avatarFile{"Choose an avatar file", "avatar file", "Avatar files", {".avatar"}, {}};
    return kind == GalleryFileKind::AvatarFile ? avatarFile : picture;
}

bool DesktopFileKind::Offers(const std::filesystem::path& file) const {
    // "Photo.JPG" has the extension ".JPG", which becomes ".jpg" and matches. A name without an
    // extension gives an empty string and matches nothing.
    std::string extension = Lower(file.extension().string());
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

std::vector<std::string> DesktopFileKind::Patterns() const {
    // Appended rather than concatenated: GCC 12 at -O3 warns falsely about "*" + a string.
    auto pattern = [](const std::string& extension) { return std::string(1, '*').append(extension); };
    std::vector<std::string> patterns;
    for (const std::string& extension : extensions)
        patterns.push_back(pattern(extension));
    for (const std::string& extension : extensions)
        patterns.push_back(pattern(Upper(extension)));
    return patterns;
}

} // namespace platform
