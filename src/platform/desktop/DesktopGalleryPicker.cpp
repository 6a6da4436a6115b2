#include "platform/desktop/DesktopGalleryPicker.h"

#include "engine/image/ImageCodec.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "platform/desktop/PortalFileChooser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

bool IsPictureName(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

} // namespace

DesktopGalleryPicker::DesktopGalleryPicker(std::filesystem::path picturesFolder, DesktopDialogs dialogs)
    : picturesFolder(std::move(picturesFolder)), dialogs(dialogs) {}

DesktopGalleryPicker::~DesktopGalleryPicker() = default;

void DesktopGalleryPicker::RequestReadAccess(bool /*prePermission*/, AccessAnswer answer) {
    Answer([answer = std::move(answer), status = accessAnswer] { answer(status, std::string()); });
}

void DesktopGalleryPicker::AnswerNextPickWithFile(std::filesystem::path file) {
    queued.push_back({std::move(file), std::string()});
}

void DesktopGalleryPicker::AnswerNextPickWithRefusal() {
    queued.push_back({std::nullopt, "The user closed the gallery without choosing a picture."});
}

void DesktopGalleryPicker::AnswerNextPickWithError(std::string error) {
    queued.push_back({std::nullopt, std::move(error)});
}

void DesktopGalleryPicker::AnswerChoice(PickAnswer answer, std::optional<std::filesystem::path> file,
                                        std::string error) {
    Answer([this, answer = std::move(answer), file = std::move(file), error = std::move(error)] {
        picking = false;
        answer(file ? Decode(*file) : GalleryPick{nullptr, error});
    });
}

void DesktopGalleryPicker::PickImage(bool /*allowEditing*/, PickAnswer answer) {
    if (picking) {
        Answer([answer = std::move(answer)] { answer({nullptr, "A picture is being chosen already."}); });
        return;
    }
    picking = true;
    if (!queued.empty()) {
        Queued next = std::move(queued.front());
        queued.pop_front();
        AnswerChoice(std::move(answer), std::move(next.file), std::move(next.error));
        return;
    }
    if (dialogs == DesktopDialogs::Allowed && OpenDesktopChooser(answer))
        return;
    std::vector<std::filesystem::path> pictures = PicturesIn(picturesFolder);
    std::string noPictures = "No picture was found in " + picturesFolder.string() + ".";
    if (!listChooser) {
        AnswerChoice(std::move(answer), std::nullopt, noPictures);
        return;
    }
    // An empty folder shows the list too: it tells the user where to put pictures.
    std::string closed = pictures.empty() ? noPictures : "The user closed the gallery without choosing a picture.";
    listChooser(pictures, picturesFolder,
                [this, answer = std::move(answer), closed](std::optional<std::filesystem::path> file) {
                    AnswerChoice(answer, std::move(file), closed);
                });
}

bool DesktopGalleryPicker::OpenDesktopChooser(PickAnswer& answer) {
    chooser = PortalFileChooser::Start(picturesFolder);
    if (!chooser) {
        try {
            chooser = ChooserProcess::StartImageChooser(picturesFolder);
        } catch (const std::system_error&) {
            chooser.reset();
        }
    }
    if (!chooser)
        return false;
    chooserAnswer = std::move(answer);
    return true;
}

void DesktopGalleryPicker::Poll() {
    if (chooser) {
        if (std::optional<FileChooser::Outcome> outcome = chooser->Poll()) {
            chooser.reset();
            AnswerChoice(std::move(chooserAnswer), std::move(outcome->file), std::move(outcome->error));
        }
    }
    // An answer may queue another (a pick asked for from within an access answer): those wait a frame.
    std::vector<std::function<void()>> delivering;
    delivering.swap(due);
    for (auto& delivery : delivering)
        delivery();
}

std::vector<std::filesystem::path> DesktopGalleryPicker::PicturesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> pictures;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error) && IsPictureName(entry.path()))
            pictures.push_back(entry.path());
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

GalleryPick DesktopGalleryPicker::Decode(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return {nullptr, "The picture " + file.string() + " cannot be read."};
    if (size > maxFileBytes)
        return {nullptr, "The picture " + file.string() + " is too large."};
    std::optional<std::vector<uint8_t>> bytes = engine::ReadFileBytes(file);
    if (!bytes)
        return {nullptr, "The picture " + file.string() + " cannot be read."};
    auto picture = std::make_shared<engine::Texture>(1, 1);
    try {
        picture->LoadImage(*bytes);
    } catch (const engine::ImageError& decodeError) {
        return {nullptr, "The file " + file.string() + " is not a picture this app can show: " + decodeError.what()};
    }
    picture->SetName(file.stem().string());
    return {picture, std::string()};
}

std::filesystem::path DesktopGalleryPicker::DefaultPicturesFolder() {
    const char* homeVariable = std::getenv("HOME");
    std::filesystem::path home = homeVariable ? homeVariable : "";
    const char* configVariable = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path config = configVariable && *configVariable ? configVariable : home / ".config";
    if (std::optional<std::string> dirs = engine::ReadFileText(config / "user-dirs.dirs")) {
        const std::string key = "XDG_PICTURES_DIR=\"";
        size_t start = dirs->find(key);
        size_t end = start == std::string::npos ? start : dirs->find('"', start + key.size());
        if (end != std::string::npos) {
            std::string value = dirs->substr(start + key.size(), end - start - key.size());
            if (value.rfind("$HOME", 0) == 0)
                return home / std::filesystem::path(value.substr(5)).relative_path();
            if (std::filesystem::path(value).is_absolute())
                return value;
        }
    }
    return home / "Pictures";
}

} // namespace platform
