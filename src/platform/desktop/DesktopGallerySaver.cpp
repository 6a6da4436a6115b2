/*
 * Saves pictures and other files into one folder and reports the result through `done` before the
 * call returns. Both public saves go through Save, which checks the name, creates the folder, lets
 * FreePath find an untaken name and hands the bytes to the atomic write. A refused name, an
 * exhausted counter or a std::exception becomes an error text in the result. DefaultFolder and
 * PicturesFolderIn stand apart from that path: they only work out a folder from the environment
 * and the user-dirs text.
 */
#include "platform/desktop/DesktopGallerySaver.h"

#include "engine/backend/FileSystem.h"
#include "engine/io/FileIO.h"

#include <cstdlib>
#include <exception>
#include <sstream>

namespace platform {

namespace {

constexpr int maximumCounter = 10000;

// Keeps a save inside the folder: "a/b.png" differs from its own filename() and is refused. The
// empty name and the two dot names equal theirs, so they need tests of their own.
bool IsPlainFileName(const std::string& name) {
    std::filesystem::path path(name);
    return !name.empty() && path == path.filename() && name != "." && name != "..";
}

std::filesystem::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::optional<std::filesystem::path> DesktopGallerySaver::PicturesFolderIn(const std::string& userDirs,
                                                                           const std::filesystem::path& home) {
    std::istringstream lines(userDirs);
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(lines, line);) {
        // The length test keeps the key's opening quote from passing as the closing one; on a line
        // that is just the key, the subtraction below would wrap around.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"')
            continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.rfind("$HOME", 0) == 0) {
            // "$HOME/Pictures" leaves "/Pictures"; without relative_path() that absolute part
            // would replace `home` when joined.
            std::filesystem::path below = std::filesystem::path(value.substr(5)).relative_path();
            return below.empty() ? home : home / below;
        }
        if (std::filesystem::path(value).is_absolute())
            return std::filesystem::path(value);
    }
    return std::nullopt;
}

std::filesystem::path DesktopGallerySaver::DefaultFolder() {
    std::filesystem::path home = EnvironmentPath("HOME");
    std::filesystem::path pictures = EnvironmentPath("XDG_PICTURES_DIR");
    if (pictures.empty()) {
        std::filesystem::path config = EnvironmentPath("XDG_CONFIG_HOME");
        if (config.empty())
            config = home / ".config";
        if (auto text = engine::ReadFileText(config / "user-dirs.dirs"))
            pictures = PicturesFolderIn(*text, home).value_or(std::filesystem::path());
    }
    if (pictures.empty())
        pictures = home / "Pictures";
    return pictures / "avatar-maker";
}

std::optional<std::filesystem::path> DesktopGallerySaver::FreePath(const std::string& fileName) const {
    std::filesystem::path name(fileName);
    for (int counter = 1; counter <= maximumCounter; ++counter) {
        std::filesystem::path candidate =
            counter == 1 ? folder / name
                         : folder / (name.stem().string() + "-" + std::to_string(counter) + name.extension().string());
        // A dangling link counts as taken: writing through it could land anywhere.
        std::error_code error;
        // Through the error overload a failed look-up does not throw. Its type is then not
        // not_found, so the name counts as taken and the next counter is tried.
        std::filesystem::file_status status = std::filesystem::symlink_status(candidate, error);
        if (status.type() == std::filesystem::file_type::not_found)
            return candidate;
    }
    return std::nullopt;
}

void DesktopGallerySaver::SaveImageToGallery(std::span<const uint8_t> png, const std::string& fileName,
                                             Completion done) {
    done(Save(png, fileName));
}

void DesktopGallerySaver::SaveFileToGallery(std::span<const uint8_t> bytes, const std::string& fileName,
                                            Completion done) {
    done(Save(bytes, fileName));
}

GallerySaveResult DesktopGallerySaver::Save(std::span<const uint8_t> bytes, const std::string& fileName) {
    GallerySaveResult result;
    if (!IsPlainFileName(fileName)) {
        result.error = "not a plain file name: " + fileName;
        return result;
    }
    try {
        std::filesystem::create_directories(folder);
        std::optional<std::filesystem::path> path = FreePath(fileName);
        if (!path) {
            result.error = "no free name for " + fileName + " in " + folder.string();
        } else {
            files.WriteAtomically(*path, bytes);
            // Set only once the write has returned, so a throw leaves `saved` and `file` as they
            // were constructed.
            result.saved = true;
            result.file = *path;
        }
    } catch (const std::exception& failure) {
        result.error = failure.what();
    }
    return result;
}

} // namespace platform
