#pragma once

#include "platform/services/GallerySaver.h"

#include <filesystem>
#include <optional>

namespace engine {
class FileSystem;
}

namespace platform {

// The desktop's photo gallery: a folder of pictures and of the avatar files exported beside them
// (launch::PlatformBackends chooses it, --gallery-dir). Each save is written atomically; a name already
// taken gets a counter before its extension ("avatar-...-2.png"), since names repeat within one second
// and twelve hours apart.
class DesktopGallerySaver final : public GallerySaver {
public:
    // Pictures are written into `folder` through `files`.
    DesktopGallerySaver(std::filesystem::path folder, engine::FileSystem& files)
        : folder(std::move(folder)), files(files) {}

    void SaveImageToGallery(std::span<const uint8_t> png, const std::string& fileName, Completion done) override;
    void SaveFileToGallery(std::span<const uint8_t> bytes, const std::string& fileName, Completion done) override;

    const std::filesystem::path& Folder() const { return folder; }
    // The user's pictures folder (XDG_PICTURES_DIR, from the environment or the user-dirs file, else
    // ~/Pictures) with the subfolder "avatar-maker".
    static std::filesystem::path DefaultFolder();
    // The pictures folder that a user-dirs file names, with $HOME expanded; none when it names none.
    static std::optional<std::filesystem::path> PicturesFolderIn(const std::string& userDirs,
                                                                 const std::filesystem::path& home);
    // The first of fileName, stem-2.ext, stem-3.ext ... that names no file in the folder; none when
    // every counter up to a limit is taken.
    std::optional<std::filesystem::path> FreePath(const std::string& fileName) const;

private:
    GallerySaveResult Save(std::span<const uint8_t> bytes, const std::string& fileName);

    std::filesystem::path folder;
    engine::FileSystem& files;
};

} // namespace platform
