// The hub's avatar files: saving the avatar under a save name, replaying a saved one, the preview picture
// of a named save, the autosave when the editor closes, and the export's progress bar.

#include "model/Layers.h"

#include "engine/Engine.h"
#include "engine/backend/FileSystem.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "model/AvatarCapture.h"
#include "storage/AvatarFile.h"
#include "ui/TabViewController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace model {

namespace {

const std::string autoSaveName = "autoSave";
const std::string backgroundTitle = "background";
// The avatar applied on the very first start, before anything was saved: part 0 of every layer in white
// looks broken, so the shipped avatar gives the skin, hair, eyes and clothes their colours.
const std::string defaultAvatar = "avatars/default";

// The file of a save name in the data folder. Save names are made by the app ("autoSave", "slot" + n);
// one that could name a file elsewhere is refused rather than followed.
std::filesystem::path SaveFile(engine::Engine& engine, const std::string& name, const std::string& suffix) {
    bool escapes = name.empty() || name == "." || name == ".." ||
                   name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos;
    if (escapes)
        throw std::invalid_argument("the save name \"" + name + "\" is not a plain file name");
    return engine.App().DataFolder() / (name + suffix);
}

// The app's own avatar files hold under 2 KB; one far larger is damage, and parsing it would hold up the start.
constexpr size_t maxAvatarFileBytes = 1024 * 1024;

// The text of the avatar file of a save name; for an autosave not written yet, the shipped avatar
// (unless the load is `manual`); none without either. Throws when the file cannot be read, is no regular
// file or is larger than an avatar file can be.
std::optional<std::string> SavedAvatarText(engine::Engine& engine, bool manual, const std::string& name) {
    try {
        return engine::ReadWholeTextFile(SaveFile(engine, name, ".avatar"), maxAvatarFileBytes);
    } catch (const engine::FileReadError& error) {
        if (error.GetProblem() != engine::FileReadError::Problem::Missing)
            throw;
    }
    if (!manual && name == autoSaveName)
        return engine.GetResources().LoadText(defaultAvatar);
    return std::nullopt;
}

// Gathers a read avatar file into a value: the parts of the layers the hub has, the colours, and the
// gallery picture from the save's "_bg.bg" file where the background's list holds the marker.
class SavedAvatarReader : public storage::AvatarFile::Target {
public:
    SavedAvatarReader(Layers& hub, std::string saveName, storage::AvatarState& avatar)
        : hub(hub), saveName(std::move(saveName)), avatar(avatar) {}

    bool HasLayer(const std::string& title) override { return hub.layersDictionary.ContainsKey(title); }
    void SetPart(const std::string& title, int part) override { Entry(title).parts.push_back(part); }
    void ChangeColor(const std::string& tag, engine::Color color) override { avatar.colors.push_back({tag, color}); }

    // A missing picture skips the marker, so that the background keeps what it shows.
    void SetCustomBackground() override {
        std::filesystem::path file = SaveFile(hub.GetEngine(), saveName, "_bg.bg");
        hub.Log(file.string());
        if (!std::filesystem::exists(file))
            return;
        auto texture = std::make_shared<engine::Texture>(2, 2, engine::TextureFormat::RGB24);
        texture->LoadImage(engine::ReadWholeFile(file));
        texture->SetName(saveName + "_bg");
        avatar.galleryBackground = std::move(texture);
        Entry(backgroundTitle).parts.push_back(Layer::customImageMarker);
    }

private:
    // The entry that the file's current layer entry goes to.
    storage::AvatarState::LayerEntry& Entry(const std::string& title) {
        if (avatar.layers.empty() || avatar.layers.back().title != title)
            avatar.layers.push_back({title, {}});
        return avatar.layers.back();
    }

    Layers& hub;
    std::string saveName;
    storage::AvatarState& avatar;
};

} // namespace

void Layers::SaveAvatar(const std::string& fileToSave) {
    const std::string& name = fileToSave.empty() ? autoSaveName : fileToSave;
    try {
        storage::AvatarState avatar = AvatarCapture::Capture(*this);
        for (const auto& [title, layer] : layersDictionary) {
            if (title == backgroundTitle && avatar.galleryBackground)
                SaveCustomBackground(*avatar.galleryBackground, SaveFile(GetEngine(), name, "_bg.bg"));
            Log(title + " - " + (layer->isVisible() ? "True" : "False") + " " + PrintArray(layer->GetCurrentParts()));
        }
        // Written whole to a temporary file and renamed: a crash mid-save keeps the previous avatar.
        GetEngine().Files().WriteAtomically(SaveFile(GetEngine(), name, ".avatar"), storage::AvatarFile::Write(avatar));
        if (!fileToSave.empty())
            StartTask(SaveAvatarImage(SaveFile(GetEngine(), name, ".avatarPreview").string()));
    } catch (const std::exception& error) {
        Log("The avatar " + name + " could not be saved: " + error.what());
        return;
    }
    Log("Avatar Saved");
}

void Layers::SaveCustomBackground(const engine::Texture& picture, const std::filesystem::path& file) {
    GetEngine().Files().WriteAtomically(file, picture.EncodeToPNG());
    Log(file.string());
}

void Layers::LoadAvatar(bool manual, const std::string& file) {
    EditScope edit(*this);
    try {
        if (manual)
            ClearAvatar();
        std::optional<std::string> text = SavedAvatarText(GetEngine(), manual, file);
        if (!text)
            return;
        storage::AvatarState avatar;
        SavedAvatarReader reader(*this, file, avatar);
        std::exception_ptr fault;
        try {
            storage::AvatarFile::Read(*text, reader);
        } catch (const std::exception&) {
            // What was read before the fault is applied all the same; the fault ends the load after it.
            fault = std::current_exception();
        }
        AvatarCapture::Apply(*this, avatar);
        if (fault)
            std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        Log("The avatar " + file + " could not be loaded: " + error.what());
        return;
    }
    if (tabViewController)
        tabViewController->updateSelected();
}

engine::Task Layers::SaveAvatarImage(std::string path) {
    ShowSaveHiddenButtons(false);
    co_await engine::EndOfFrame{};

    auto& screen = GetEngine().GetScreen();
    // The side earlier versions stored, a fifth of the screen's smaller side, so that every slot's
    // preview fills its button the same way.
    int side = std::min(screen.Width(), screen.Height()) / 5;
    std::shared_ptr<engine::Texture> square;
    try {
        square = screen.ReadPixels(AvatarSquareOnScreen());
    } catch (...) {
        ShowSaveHiddenButtons(true);
        throw;
    }
    ShowSaveHiddenButtons(true);
    auto texture = std::make_shared<engine::Texture>(square->Width(), square->Height(), engine::TextureFormat::RGB24);
    texture->SetBytes(square->Bytes());
    texture->Resize(side, side);
    texture->Apply();
    co_await engine::EndOfFrame{};

    std::vector<uint8_t> png = texture->EncodeToPNG();
    co_await engine::EndOfFrame{};

    GetEngine().Files().WriteAtomically(path, png);
}

engine::RectInt Layers::AvatarSquareOnScreen() const {
    // The hub's own rectangle is the avatar's 1024-unit canvas, scaled into the avatar square: the
    // interface around it (tabs, grid, banner) stays out of the preview on every screen.
    engine::Rect square = Transform().ScreenRect();
    auto& screen = GetEngine().GetScreen();
    int left = std::clamp(int(std::lround(square.x)), 0, screen.Width() - 1);
    int top = std::clamp(int(std::lround(square.y)), 0, screen.Height() - 1);
    int width = std::clamp(int(std::lround(square.width)), 1, screen.Width() - left);
    int height = std::clamp(int(std::lround(square.height)), 1, screen.Height() - top);
    return {left, screen.Height() - top - height, width, height};
}

void Layers::ShowSaveHiddenButtons(bool shown) {
    for (engine::GameObject* button : {menuButton, shareButton})
        if (button)
            button->SetActive(shown);
    for (engine::GameObject* button : avatarButtons)
        button->SetActive(shown);
}

void Layers::UpdateProgress(float x) {
    if (exporter)
        exporter->SetActive(x < 1);
    if (TransformProgressBar)
        TransformProgressBar->SetLocalScale({x, 1, 1});
}

void Layers::OnDestroy() {
    // A hub destroyed before its first frame has no avatar: saving would replace the last one with nothing.
    if (layersDictionary.Count() > 0)
        SaveAvatar("");
}

} // namespace model
