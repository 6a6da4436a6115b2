/*
 * Stores a picture as a new file in a folder, refusing names that carry a path and numbering a
 * name that is already taken. Each outcome, failures included, reaches the caller through one call
 * of the completion before the save returns.
 */
#include "platform/services/DesktopGallerySaver.h"

#include "engine/io/FileIO.h"

#include <exception>

namespace platform {

namespace {

constexpr int maximumCounter = 10000;

// A name with a directory part differs from its own last component, so "a/b.png" and "a/" are
// refused and the save stays inside the folder.
bool IsPlainFileName(const std::string& name) {
    std::filesystem::path path(name);
    return !name.empty() && path == path.filename() && name != "." && name != "..";
}

} // namespace

// For "a.png" it tries "a.png", "a-2.png", "a-3.png" and so on up to "a-10000.png", then gives
// none.
std::optional<std::filesystem::path> DesktopGallerySaver::FreePath(const std::string& fileName) const {
    std::filesystem::path name(fileName);
    for (int counter = 1; counter <= maximumCounter; ++counter) {
        std::filesystem::path candidate =
            counter == 1 ? folder / name
                         : folder / (name.stem().string() + "-" + std::to_string(counter) + name.extension().string());
        // A dangling link counts as taken: writing through it could land anywhere.
        std::error_code error;
        std::filesystem::file_status status = std::filesystem::symlink_status(candidate, error);
        // A status that cannot be read is not not_found, so that name counts as taken too.
        if (status.type() == std::filesystem::file_type::not_found)
            return candidate;
    }
    return std::nullopt;
}

void DesktopGallerySaver::SaveImageToGallery(std::span<const uint8_t> png, const std::string& fileName,
                                             Completion done) {
    GallerySaveResult result;
    if (!IsPlainFileName(fileName)) {
        result.error = "not a plain file name: " + fileName;
        done(result);
        return;
    }
    try {
        std::filesystem::create_directories(folder);
        std::optional<std::filesystem::path> path = FreePath(fileName);
        if (!path) {
            result.error = "no free name for " + fileName + " in " + folder.string();
        } else {
            engine::WriteFileAtomically(*path, png);
            result.saved = true;
            result.file = *path;
        }
    } catch (const std::exception& failure) {
        result.error = failure.what();
    }
    // Called outside the try block, so an exception from the completion is not mistaken for a
    // failed save and reported a second time.
    done(result);
}

} // namespace platform
