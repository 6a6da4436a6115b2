#pragma once

#include "platform/services/GalleryAccessStatus.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace platform {

// What a pick chooses from the gallery: a picture to show, or an avatar file (the app's own text
// format) to read.
enum class GalleryFileKind { Picture, AvatarFile };

// The answer to a pick of a picture: the decoded picture, or the error text when there is none (the user
// closed the chooser, the file is no picture, ...).
struct GalleryPick {
    std::shared_ptr<engine::Texture> picture;
    std::string error;
};

// The answer to a pick of a file: the file's name and its bytes, or no bytes and the error text (the
// user closed the chooser, the file cannot be read), or no bytes and `tooLarge` when the file is larger
// than the pick allowed, left unread.
struct GalleryFile {
    std::string name{};
    std::optional<std::vector<uint8_t>> bytes{};
    bool tooLarge = false;
    std::string error{};
};

// The native service through which the user picks a picture from the device's photo gallery, after a
// request for read access, or a file of the app's that the gallery keeps. The hub's background gallery
// cell and the avatar file import use it; each platform has its own (DesktopGalleryPicker here).
// Answers always arrive later, from Poll, on the main thread; one pick runs at a time.
class GalleryPicker {
public:
    using AccessAnswer = std::function<void(GalleryAccessStatus, const std::string& error)>;
    using PickAnswer = std::function<void(const GalleryPick&)>;
    using FileAnswer = std::function<void(const GalleryFile&)>;
    // Shows the files of `kind` in `folder` to choose from (none: it says where they are looked for)
    // and calls `chosen` once, with the file or none for a cancel.
    using ListChooser =
        std::function<void(GalleryFileKind kind, const std::vector<std::filesystem::path>& files,
                           const std::filesystem::path& folder,
                           std::function<void(std::optional<std::filesystem::path>)> chosen)>;

    virtual ~GalleryPicker() = default;
    // Asks for read access; with `prePermission` the platform first explains why it asks.
    virtual void RequestReadAccess(bool prePermission, AccessAnswer answer) = 0;
    // Lets the user choose one picture; `allowEditing` offers cropping where the platform has it.
    virtual void PickImage(bool allowEditing, PickAnswer answer) = 0;
    // Lets the user choose one file of `kind` and reads it when it holds at most `maxBytes`.
    virtual void PickFile(GalleryFileKind kind, std::uintmax_t maxBytes, FileAnswer answer) = 0;
    // Delivers the answers that have arrived since the last call; the scene calls it once a frame.
    virtual void Poll() = 0;
    // The app's own list of files, for picks that the platform has no chooser to show for (a desktop
    // without a file chooser); a platform whose gallery always has its chooser never calls it.
    virtual void SetListChooser(ListChooser chooser) = 0;
};

} // namespace platform
