// The hub's avatar files: saving the avatar under a save name, replaying a saved one, the preview picture
// of a named save, the autosave when the editor closes, and the export's progress bar.

#include "model/Layers.h"

#include "engine/Engine.h"
#include "engine/backend/FileSystem.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "storage/AvatarFile.h"
#include "ui/TabViewController.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace model {

namespace {

const std::string autoSaveName = "autoSave";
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

// Applies a read avatar file to the hub's layers.
class HubTarget : public storage::AvatarFile::Target {
public:
    HubTarget(Layers& hub, std::string saveName) : hub(hub), saveName(std::move(saveName)) {}

    bool HasLayer(const std::string& title) override { return hub.layersDictionary.ContainsKey(title); }
    void SetPart(const std::string& title, int part) override { hub.layersDictionary.Find(title)->SetPart(part); }
    void ChangeColor(const std::string& tag, engine::Color color) override { hub.changeColor(tag, color); }

    void SetCustomBackground() override {
        std::filesystem::path file = SaveFile(hub.GetEngine(), saveName, "_bg.bg");
        hub.Log(file.string());
        if (!std::filesystem::exists(file))
            return;
        auto bytes = engine::ReadFileBytes(file);
        if (!bytes)
            throw std::runtime_error("the picture " + file.string() + " cannot be read");
        auto texture = std::make_shared<engine::Texture>(2, 2, engine::TextureFormat::RGB24);
        texture->LoadImage(*bytes);
        texture->SetName(saveName + "_bg");
        hub.layersDictionary.Find("background")->SetCustomImage(std::move(texture));
    }

private:
    Layers& hub;
    std::string saveName;
};

} // namespace

void Layers::SaveAvatar(const std::string& fileToSave) {
    const std::string& name = fileToSave.empty() ? autoSaveName : fileToSave;
    try {
        std::vector<storage::AvatarFile::LayerEntry> visibleLayers;
        for (const auto& [title, layer] : layersDictionary) {
            bool visible = layer->isVisible();
            std::vector<int> parts = layer->GetCurrentParts();
            if (visible)
                visibleLayers.push_back({title, parts});
            if (title == "background" && !parts.empty() && parts.front() == Layer::customImageMarker)
                SaveCustomBackground(*layer, SaveFile(GetEngine(), name, "_bg.bg"));
            Log(title + " - " + (visible ? "True" : "False") + " " + PrintArray(parts));
        }
        std::map<std::string, engine::Color> colors;
        for (const Layer* layer : loadedParts)
            if (layer->colorize)
                for (const auto& [tag, color] : layer->Colors)
                    colors.insert_or_assign(tag, color);
        // Written whole to a temporary file and renamed: a crash mid-save keeps the previous avatar.
        GetEngine().Files().WriteAtomically(SaveFile(GetEngine(), name, ".avatar"),
                                            storage::AvatarFile::Write(visibleLayers, colors));
        if (!fileToSave.empty())
            StartTask(SaveAvatarImage(SaveFile(GetEngine(), name, ".avatarPreview").string()));
    } catch (const std::exception& error) {
        Log("The avatar " + name + " could not be saved: " + error.what());
        return;
    }
    Log("Avatar Saved");
}

void Layers::SaveCustomBackground(const Layer& background, const std::filesystem::path& file) {
    auto sprite = background.GetCustomImage();
    if (!sprite || !sprite->GetTexture())
        return;
    GetEngine().Files().WriteAtomically(file, sprite->GetTexture()->EncodeToPNG());
    Log(file.string());
}

void Layers::LoadAvatar(bool manual, const std::string& file) {
    try {
        if (manual)
            ClearAvatar();
        std::filesystem::path path = SaveFile(GetEngine(), file, ".avatar");
        std::optional<std::string> text;
        if (std::filesystem::exists(path)) {
            text = engine::ReadFileText(path);
            if (!text)
                throw std::runtime_error("the file " + path.string() + " cannot be read");
        } else if (!manual && file == autoSaveName) {
            text = GetEngine().GetResources().LoadText(defaultAvatar);
            if (!text)
                return;
        } else {
            return;
        }
        HubTarget target(*this, file);
        storage::AvatarFile::Read(*text, target);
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
    int width = screen.Width(), height = screen.Height();
    int side = std::min(width, height);
    // The avatar square: on top in portrait, on the right in landscape (rows counted from the bottom).
    engine::RectInt area = height >= width ? engine::RectInt{0, height - width, width, width}
                                           : engine::RectInt{width - height, 0, height, height};
    auto texture = std::make_shared<engine::Texture>(side, side, engine::TextureFormat::RGB24);
    try {
        texture->SetBytes(screen.ReadPixels(area)->Bytes());
    } catch (...) {
        ShowSaveHiddenButtons(true);
        throw;
    }
    ShowSaveHiddenButtons(true);
    texture->Resize(texture->Width() / 5, texture->Height() / 5);
    texture->Apply();
    co_await engine::EndOfFrame{};

    std::vector<uint8_t> png = texture->EncodeToPNG();
    co_await engine::EndOfFrame{};

    GetEngine().Files().WriteAtomically(path, png);
}

void Layers::ShowSaveHiddenButtons(bool shown) {
    for (engine::GameObject* button : {menuButton, shareButton})
        if (button)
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
