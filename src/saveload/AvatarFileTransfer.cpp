/*
 * Carries the hub's avatar to and from the gallery as the text of an avatar file. Both ways begin
 * with a request for access and go on in callbacks: an export passes through OnExportAccess and
 * the gallery's save to OnSaved, an import through the picker to Import. The callbacks hold a
 * plain pointer to this component, so it must still exist when they run. The hub and the services
 * are pointers that may be null, and are tested before use.
 */
#include "saveload/AvatarFileTransfer.h"

#include "engine/Engine.h"
#include "localization/Local.h"
#include "model/AvatarCapture.h"
#include "model/Layers.h"
#include "platform/services/AlertDialog.h"
#include "platform/services/GalleryPermission.h"
#include "platform/services/GalleryPicker.h"
#include "platform/services/GallerySaver.h"
#include "saveload/ImportedAvatar.h"
#include "storage/AvatarFile.h"
#include "storage/ExportName.h"

#include <chrono>

namespace saveload {

namespace {

using localization::Keys;

} // namespace

void AvatarFileTransfer::ExportAvatarFile() {
    if (!layers)
        return;
    // Both are needed, the first to get access and the second to save, so access is not requested
    // when there is nothing to save with.
    if (!galleryAccess || !gallery) {
        Log("The gallery is not available: the avatar file is not saved");
        return;
    }
    galleryAccess->RequestReadWriteAccess(true, [this](platform::GalleryAccessStatus status, const std::string&) {
        OnExportAccess(status);
    });
}

void AvatarFileTransfer::OnExportAccess(platform::GalleryAccessStatus status) {
    // The answer arrives in a callback, so the pointers are tested again instead of being relied
    // on from the time of the request.
    if (status != platform::GalleryAccessStatus::Authorised || !layers || !gallery)
        return;
    // Captured now and not at the button press, so the file holds what the hub has once access is
    // granted.
    std::string text = storage::AvatarFile::Write(model::AvatarCapture::Capture(*layers));
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::string name = storage::ExportName::For(GetEngine().App().LocalTime(now), ".avatar");
    // The bytes belong to the local text, which ends with this method, so SaveFileToGallery must
    // have finished with them or copied them by the time it returns.
    gallery->SaveFileToGallery({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, name,
                               [this](const platform::GallerySaveResult& result) { OnSaved(result); });
}

void AvatarFileTransfer::OnSaved(const platform::GallerySaveResult& result) {
    auto& local = localization::Local::getInstance(GetEngine());
    if (!result.saved) {
        // The reason goes to the log; the alert just says that the file was not saved.
        Log("The avatar file could not be saved: " + result.error);
        Alert(local.getText(Keys::exportavatarfile), local.getText(Keys::avatarfilenotsaved));
        return;
    }
    Log("Avatar file saved: " + result.file.string());
    Alert(local.getText(Keys::avatarfilesaved), local.getText(Keys::avatarfilesavedas, {result.file.string()}));
}

void AvatarFileTransfer::ImportAvatarFile() {
    if (!layers)
        return;
    if (!galleryPicker) {
        Log("No gallery is available here: no avatar file can be imported");
        return;
    }
    galleryPicker->RequestReadAccess(true, [this](platform::GalleryAccessStatus status, const std::string&) {
        if (status != platform::GalleryAccessStatus::Authorised) {
            Log("Gallery access status: " + platform::GalleryAccessStatusName(status));
            return;
        }
        // The limit goes to the picker here and to ImportedAvatar::Read later, so it also holds
        // when Import is called directly.
        galleryPicker->PickFile(platform::GalleryFileKind::AvatarFile, maxFileBytes,
                                [this](const platform::GalleryFile& file) { Import(file); });
    });
}

void AvatarFileTransfer::Import(const platform::GalleryFile& file) {
    if (!layers)
        return;
    // Nothing to read and no size problem ends quietly, with a log line and no alert. Past this
    // point the file is too large or has bytes, which the dereference below depends on.
    if (!file.bytes && !file.tooLarge) {
        Log("No avatar file was imported: " + file.error);
        return;
    }
    ImportedAvatar imported = file.tooLarge ? ImportedAvatar::TooLarge()
                                            : ImportedAvatar::Read(*layers, *file.bytes, maxFileBytes);
    if (imported.problem != ImportedAvatar::Problem::None) {
        Log("The avatar file " + file.name + " is refused: " + imported.reason);
        auto& local = localization::Local::getInstance(GetEngine());
        // The last branch takes whatever is neither too large nor unknown, so a new Problem value
        // would show the "broken" message until it gets a case here.
        Keys message = imported.problem == ImportedAvatar::Problem::TooLarge     ? Keys::avatarfiletoolarge
                       : imported.problem == ImportedAvatar::Problem::UnknownParts ? Keys::avatarfileunknown
                                                                                  : Keys::avatarfilebroken;
        Alert(local.getText(Keys::avatarnotimported), local.getText(message));
        return;
    }
    // Opened after the refusals, so a refused file starts no edit, and kept to the end of the
    // method so that it spans the whole Restore.
    model::Layers::EditScope edit(*layers);
    model::AvatarCapture::Restore(*layers, imported.avatar);
    Log("Avatar file imported: " + file.name);
}

void AvatarFileTransfer::Alert(const std::string& title, const std::string& message) {
    // Without a dialog the message is dropped; the callers have already logged the outcome.
    if (alertDialog)
        alertDialog->Show(title, message, {{"OK", nullptr}});
}

} // namespace saveload
