#pragma once

#include "platform/desktop/ChooserProcess.h"
#include "platform/services/GalleryPicker.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Whether a pick may open a desktop dialog: a headless run (tests, scripts) never does.
enum class DesktopDialogs { Allowed, Never };

// The desktop's gallery: the Pictures folder, and the folder where exported avatar files go for the
// files of the app. Access is granted at once unless a preset says otherwise (--gallery-access). A pick
// is answered, in this order, by an answer queued by automation (gallery-pick, gallery-refuse,
// gallery-fail), by the desktop's file chooser (the desktop portal's over the session bus, else zenity
// or kdialog run without a shell) asking for files of the pick's kind, or, when there is none, by the
// app's own list of those files in their folder (which, for an empty folder, says where they are looked
// for). A chosen picture is decoded here; a file that is no PNG or JPEG, or too large, is answered as an
// error. A chosen file of another kind is read when it is not larger than the pick allows. The session
// owns it; the scene hands it to the hub and the avatar file import and calls Poll once a frame.
class DesktopGalleryPicker final : public GalleryPicker {
public:
    // Files larger than this are refused before they are read.
    static constexpr std::uintmax_t maxFileBytes = 64ull * 1024 * 1024;

    // Avatar files are looked for in `avatarFilesFolder`, or in the pictures folder when it is empty.
    DesktopGalleryPicker(std::filesystem::path picturesFolder, DesktopDialogs dialogs,
                         std::filesystem::path avatarFilesFolder = {});
    ~DesktopGalleryPicker() override;

    void RequestReadAccess(bool prePermission, AccessAnswer answer) override;
    void PickImage(bool allowEditing, PickAnswer answer) override;
    void PickFile(GalleryFileKind kind, std::uintmax_t maxBytes, FileAnswer answer) override;
    void Poll() override;
    void SetListChooser(ListChooser chooser) override { listChooser = std::move(chooser); }

    void SetAccessAnswer(GalleryAccessStatus status) { accessAnswer = status; }
    // Answers for the next picks, in order, instead of asking the user.
    void AnswerNextPickWithFile(std::filesystem::path file);
    void AnswerNextPickWithRefusal();
    void AnswerNextPickWithError(std::string error);

    const std::filesystem::path& PicturesFolder() const { return picturesFolder; }
    // Where files of `kind` are looked for.
    const std::filesystem::path& FolderOf(GalleryFileKind kind) const;
    // The files of `kind` directly in `folder`, by name.
    static std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, GalleryFileKind kind);
    // Reads and decodes a picture file; the error names the file and the reason.
    static GalleryPick Decode(const std::filesystem::path& file);
    // Reads a plain file of at most `maxBytes`, a small size (as much is set aside to read it); the error
    // names the file and the reason.
    static GalleryFile Read(const std::filesystem::path& file, std::uintmax_t maxBytes);
    // The user's Pictures folder: XDG_PICTURES_DIR from the user-dirs file, else ~/Pictures.
    static std::filesystem::path DefaultPicturesFolder();

private:
    struct Queued {
        std::optional<std::filesystem::path> file;
        std::string error;
    };
    // Called on a later Poll with the chosen file, or none and why.
    using Choice = std::function<void(std::optional<std::filesystem::path> file, const std::string& error)>;

    void Answer(std::function<void()> delivery) { due.push_back(std::move(delivery)); }
    // Lets the user choose a file of `kind` as the class says, and answers `chosen` once.
    void Choose(GalleryFileKind kind, Choice chosen);
    void AnswerChoice(Choice chosen, std::optional<std::filesystem::path> file, std::string error);
    bool OpenDesktopChooser(GalleryFileKind kind, Choice& chosen);

    std::filesystem::path picturesFolder;
    std::filesystem::path avatarFilesFolder;
    DesktopDialogs dialogs;
    GalleryAccessStatus accessAnswer = GalleryAccessStatus::Authorised;
    ListChooser listChooser;
    std::deque<Queued> queued;
    std::vector<std::function<void()>> due;
    std::unique_ptr<FileChooser> chooser;
    Choice chooserAnswer;
    bool picking = false;
};

} // namespace platform
