/*
 * Lets the user pick a file and hands back a decoded picture or the file's raw bytes. Choose takes
 * the first source that applies: an answer queued in advance, the desktop portal, a chooser
 * program, then the list chooser. Whichever it is, the result passes through AnswerChoice, and
 * PickImage or PickFile then decodes or reads the file. Poll has to be called regularly, as it
 * watches the open chooser and delivers the waiting answers. One pick runs at a time, guarded by
 * `picking`.
 */
#include "platform/desktop/DesktopGalleryPicker.h"

#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "platform/desktop/DesktopFileKind.h"
#include "platform/desktop/PortalFileChooser.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace platform {

DesktopGalleryPicker::DesktopGalleryPicker(std::filesystem::path picturesFolder, DesktopDialogs dialogs,
                                           std::filesystem::path avatarFilesFolder)
    : picturesFolder(std::move(picturesFolder)), avatarFilesFolder(std::move(avatarFilesFolder)), dialogs(dialogs) {
    // The parameter of the same name has been moved from by now, so the member is named through
    // `this`. Without a folder of their own, avatar files are looked for among the pictures.
    if (this->avatarFilesFolder.empty())
        this->avatarFilesFolder = this->picturesFolder;
}

DesktopGalleryPicker::~DesktopGalleryPicker() = default;

const std::filesystem::path& DesktopGalleryPicker::FolderOf(GalleryFileKind kind) const {
    return kind == GalleryFileKind::AvatarFile ? avatarFilesFolder : picturesFolder;
}

void DesktopGalleryPicker::RequestReadAccess(bool /*prePermission*/, AccessAnswer answer) {
    // The status is copied when access is asked for, so a change made before the answer arrives
    // does not affect this request.
    Answer([answer = std::move(answer), status = accessAnswer] { answer(status, std::string()); });
}

void DesktopGalleryPicker::AnswerNextPickWithFile(std::filesystem::path file) {
    // Queued answers are used in the order they were added, one for each pick.
    queued.push_back({std::move(file), std::string()});
}

void DesktopGalleryPicker::AnswerNextPickWithRefusal() {
    queued.push_back({std::nullopt, "The user closed the gallery without choosing a picture."});
}

void DesktopGalleryPicker::AnswerNextPickWithError(std::string error) {
    queued.push_back({std::nullopt, std::move(error)});
}

void DesktopGalleryPicker::AnswerChoice(Choice chosen, std::optional<std::filesystem::path> file, std::string error) {
    Answer([this, chosen = std::move(chosen), file = std::move(file), error = std::move(error)] {
        // Cleared before the callback runs, so that the callback may start the next pick without
        // being refused.
        picking = false;
        chosen(file, error);
    });
}

void DesktopGalleryPicker::PickImage(bool /*allowEditing*/, PickAnswer answer) {
    Choose(GalleryFileKind::Picture, [answer = std::move(answer)](std::optional<std::filesystem::path> file,
                                                                  const std::string& error) {
        // The error text counts only when there is no file. Choose's callers rely on this, since
        // the list chooser's answer carries its "closed" text even with a file.
        answer(file ? Decode(*file) : GalleryPick{nullptr, error});
    });
}

void DesktopGalleryPicker::PickFile(GalleryFileKind kind, std::uintmax_t maxBytes, FileAnswer answer) {
    Choose(kind, [answer = std::move(answer), maxBytes](std::optional<std::filesystem::path> file,
                                                        const std::string& error) {
        answer(file ? Read(*file, maxBytes) : GalleryFile{.error = error});
    });
}

void DesktopGalleryPicker::Choose(GalleryFileKind kind, Choice chosen) {
    if (picking) {
        // This refusal goes through Answer and not AnswerChoice, which would clear `picking` while
        // the first pick is still open.
        Answer([chosen = std::move(chosen)] { chosen(std::nullopt, "A file is being chosen already."); });
        return;
    }
    picking = true;
    // Queued answers come before any window, so a scripted pick opens none.
    if (!queued.empty()) {
        Queued next = std::move(queued.front());
        queued.pop_front();
        AnswerChoice(std::move(chosen), std::move(next.file), std::move(next.error));
        return;
    }
    // `chosen` is moved from only if a chooser opened. After a failure it is still whole for the
    // list chooser below.
    if (dialogs == DesktopDialogs::Allowed && OpenDesktopChooser(kind, chosen))
        return;
    const std::filesystem::path& folder = FolderOf(kind);
    std::vector<std::filesystem::path> files = FilesIn(folder, kind);
    const std::string& noun = DesktopFileKind::Of(kind).noun;
    std::string none = "No " + noun + " was found in " + folder.string() + ".";
    // With no list to show, the pick still gets an answer. Otherwise `picking` would stay set and
    // block every later pick.
    if (!listChooser) {
        AnswerChoice(std::move(chosen), std::nullopt, none);
        return;
    }
    // An empty folder shows the list too: it tells the user where to put the files.
    std::string closed = files.empty() ? none : "The user closed the gallery without choosing a " + noun + ".";
    listChooser(kind, files, folder,
                [this, chosen = std::move(chosen), closed](std::optional<std::filesystem::path> file) {
                    AnswerChoice(chosen, std::move(file), closed);
                });
}

bool DesktopGalleryPicker::OpenDesktopChooser(GalleryFileKind kind, Choice& chosen) {
    const DesktopFileKind& described = DesktopFileKind::Of(kind);
    chooser = PortalFileChooser::Start(described, FolderOf(kind));
    if (!chooser) {
        try {
            chooser = ChooserProcess::StartChooser(described, FolderOf(kind));
        } catch (const std::system_error&) {
            chooser.reset();
        }
    }
    if (!chooser)
        return false;
    // Kept until Poll sees the chooser's outcome.
    chooserAnswer = std::move(chosen);
    return true;
}

void DesktopGalleryPicker::Poll() {
    if (chooser) {
        if (std::optional<FileChooser::Outcome> outcome = chooser->Poll()) {
            // The outcome is a value of its own, so the chooser can go before the answer is
            // queued. That leaves the member free for a chooser that the callback opens.
            chooser.reset();
            AnswerChoice(std::move(chooserAnswer), std::move(outcome->file), std::move(outcome->error));
        }
    }
    // An answer may queue another (a pick asked for from within an access answer): those wait a frame.
    std::vector<std::function<void()>> delivering;
    // The swap also keeps the loop valid: a callback that adds to `due` would otherwise change the
    // vector being walked.
    delivering.swap(due);
    for (auto& delivery : delivering)
        delivery();
}

std::vector<std::filesystem::path> DesktopGalleryPicker::FilesIn(const std::filesystem::path& folder,
                                                                 GalleryFileKind kind) {
    const DesktopFileKind& described = DesktopFileKind::Of(kind);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With an error code, a missing or unreadable folder gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && described.Offers(entry.path()))
            files.push_back(entry.path());
    // The system lists a folder in no particular order, so sorting gives the user a stable list.
    std::sort(files.begin(), files.end());
    return files;
}

GalleryPick DesktopGalleryPicker::Decode(const std::filesystem::path& file) {
    std::error_code error;
    // The size is checked before the file is loaded, so an oversized picture is turned away
    // without taking up memory.
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return {nullptr, "The picture " + file.string() + " cannot be read."};
    if (size > maxFileBytes)
        return {nullptr, "The picture " + file.string() + " is too large."};
    std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
    if (!bytes)
        return {nullptr, "The picture " + file.string() + " cannot be read."};
    // The texture starts as a single pixel and LoadImage fills it from the encoded bytes. Data it
    // cannot decode raises ImageError, which becomes an error text here, so the caller gets an
    // answer and no exception.
    auto picture = std::make_shared<engine::Texture>(1, 1);
    try {
        picture->LoadImage(*bytes);
    } catch (const engine::ImageError& decodeError) {
        return {nullptr, "The file " + file.string() + " is not a picture this app can show: " + decodeError.what()};
    }
    // The picture is named after its file without the extension: "cat.png" gives "cat".
    picture->SetName(file.stem().string());
    return {picture, std::string()};
}

GalleryFile DesktopGalleryPicker::Read(const std::filesystem::path& file, std::uintmax_t maxBytes) {
    GalleryFile read{.name = file.filename().string()};
    std::error_code error;
    // Only a plain file: a pipe or a device could block the app or never end.
    std::ifstream in;
    if (std::filesystem::is_regular_file(file, error))
        in.open(file, std::ios::binary);
    if (!in.is_open()) {
        read.error = "The file " + file.string() + " cannot be read.";
        return read;
    }
    // One byte past the limit tells a file that is too large, however large it is, without reading it.
    std::vector<uint8_t> bytes(static_cast<size_t>(maxBytes) + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets the end and fail flags, which is the normal case here.
    // Only `bad` marks a real read error.
    if (in.bad()) {
        read.error = "The file " + file.string() + " cannot be read.";
        return read;
    }
    // Cut to what was read, so that the zeros filling the rest of the buffer do not pass as file
    // content.
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > maxBytes) {
        read.tooLarge = true;
        read.error = "The file " + file.string() + " is too large.";
        return read;
    }
    read.bytes = std::move(bytes);
    return read;
}

std::filesystem::path DesktopGalleryPicker::DefaultPicturesFolder() {
    const char* homeVariable = std::getenv("HOME");
    std::filesystem::path home = homeVariable ? homeVariable : "";
    const char* configVariable = std::getenv("XDG_CONFIG_HOME");
    // An empty XDG_CONFIG_HOME counts as unset, as the XDG base directory rules ask.
    std::filesystem::path config = configVariable && *configVariable ? configVariable : home / ".config";
    if (std::optional<std::string> dirs = engine::ReadFileText(config / "user-dirs.dirs")) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        size_t start = dirs->find(key);
        // If the key is missing, `end` takes over npos from `start`, so the one test below covers
        // both a missing key and a missing closing quote.
        size_t end = start == std::string::npos ? start : dirs->find('"', start + key.size());
        if (end != std::string::npos) {
            std::string value = dirs->substr(start + key.size(), end - start - key.size());
            if (value.rfind("$HOME", 0) == 0)
                return home / std::filesystem::path(value.substr(5)).relative_path();
            if (std::filesystem::path(value).is_absolute())
                return value;
        }
    }
    // Reached when the settings file is missing, has no such entry, or names a path that is
    // neither under $HOME nor absolute.
    return home / "Pictures";
}

} // namespace platform
