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

// The desktop's gallery: the Pictures folder. Access is granted at once unless a preset says otherwise
// (--gallery-access). A pick is answered, in this order, by an answer queued by automation
// (gallery-pick, gallery-refuse, gallery-fail), by the desktop's file chooser (the desktop portal's over
// the session bus, else zenity or kdialog run without a shell) or, when there is none, by the app's own
// list of the pictures in the folder (which, for an empty folder, says where pictures are looked for).
// The chosen file is decoded here; a file that is no PNG or JPEG, or too large, is answered as an error.
// The session owns it; the scene hands it to the hub and calls Poll once a frame.
class DesktopGalleryPicker final : public GalleryPicker {
public:
    // Files larger than this are refused before they are read.
    static constexpr std::uintmax_t maxFileBytes = 64ull * 1024 * 1024;

    DesktopGalleryPicker(std::filesystem::path picturesFolder, DesktopDialogs dialogs);
    ~DesktopGalleryPicker() override;

    void RequestReadAccess(bool prePermission, AccessAnswer answer) override;
    void PickImage(bool allowEditing, PickAnswer answer) override;
    void Poll() override;
    void SetListChooser(ListChooser chooser) override { listChooser = std::move(chooser); }

    void SetAccessAnswer(GalleryAccessStatus status) { accessAnswer = status; }
    // Answers for the next picks, in order, instead of asking the user.
    void AnswerNextPickWithFile(std::filesystem::path file);
    void AnswerNextPickWithRefusal();
    void AnswerNextPickWithError(std::string error);

    const std::filesystem::path& PicturesFolder() const { return picturesFolder; }
    // The PNG and JPEG files directly in `folder`, by name.
    static std::vector<std::filesystem::path> PicturesIn(const std::filesystem::path& folder);
    // Reads and decodes a picture file; the error names the file and the reason.
    static GalleryPick Decode(const std::filesystem::path& file);
    // The user's Pictures folder: XDG_PICTURES_DIR from the user-dirs file, else ~/Pictures.
    static std::filesystem::path DefaultPicturesFolder();

private:
    struct Queued {
        std::optional<std::filesystem::path> file;
        std::string error;
    };
    void Answer(std::function<void()> delivery) { due.push_back(std::move(delivery)); }
    void AnswerChoice(PickAnswer answer, std::optional<std::filesystem::path> file, std::string error);
    bool OpenDesktopChooser(PickAnswer& answer);

    std::filesystem::path picturesFolder;
    DesktopDialogs dialogs;
    GalleryAccessStatus accessAnswer = GalleryAccessStatus::Authorised;
    ListChooser listChooser;
    std::deque<Queued> queued;
    std::vector<std::function<void()>> due;
    std::unique_ptr<FileChooser> chooser;
    PickAnswer chooserAnswer;
    bool picking = false;
};

} // namespace platform
