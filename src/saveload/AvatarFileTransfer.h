#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace model {
class Layers;
}

namespace platform {
class AlertDialog;
class GalleryPermission;
class GalleryPicker;
class GallerySaver;
struct GalleryFile;
struct GallerySaveResult;
enum class GalleryAccessStatus;
} // namespace platform

namespace saveload {

// Avatars carried between devices as avatar files, the text of a save: the menu's "Export avatar file"
// writes the hub's avatar into the gallery as "avatar-" + date + ".avatar" (never over an earlier file;
// the alert names it), and "Import avatar file" picks one from the gallery and shows it, as a slot's load
// does, in one undo step. The file is outside input: one larger than maxFileBytes, one that is no avatar
// file, and one that names layers or parts this catalogue lacks is refused with an alert that says which,
// and changes nothing; nothing it holds becomes a path. A gallery picture does not travel in the file: an
// imported background that showed one keeps the part it shows. The scene builds it with the services.
class AvatarFileTransfer : public engine::ComponentOf<AvatarFileTransfer> {
public:
    static constexpr std::uintmax_t maxFileBytes = 64 * 1024;

    model::Layers* layers = nullptr;
    platform::GalleryPermission* galleryAccess = nullptr;
    platform::GallerySaver* gallery = nullptr;
    platform::GalleryPicker* galleryPicker = nullptr;
    platform::AlertDialog* alertDialog = nullptr;

    void ExportAvatarFile();
    void ImportAvatarFile();
    // Shows the avatar in `file` when it can be taken, else refuses it with its alert.
    void Import(const platform::GalleryFile& file);

private:
    void OnExportAccess(platform::GalleryAccessStatus status);
    void OnSaved(const platform::GallerySaveResult& result);
    void Alert(const std::string& title, const std::string& message);
};

} // namespace saveload
