// Loads the input as the avatar file of a save slot into an editor on the small catalogue, as a press on
// a slot in load mode does: the file is read, replayed onto the cleared layers (a background entry that
// holds the gallery marker shows the slot's saved picture) and the grid's marks follow. Then it checks
// that what the editor now shows survives a save and a load: the avatar file written of it reads back
// into the same avatar, to the letter.

#include "common/SmallCatalogue.h"
#include "engine/image/Texture.h"
#include "model/AvatarCapture.h"
#include "model/Layers.h"
#include "storage/AvatarFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const std::string saveName = "slot1";

// Gathers a read avatar file into a value, every layer entry included, also one without parts.
class ReadBack : public storage::AvatarFile::Target {
public:
    storage::AvatarState avatar;

    bool HasLayer(const std::string& title) override {
        avatar.layers.push_back({title, {}});
        return true;
    }
    void SetPart(const std::string&, int part) override { avatar.layers.back().parts.push_back(part); }
    void SetCustomBackground() override {
        avatar.layers.back().parts.push_back(storage::AvatarFile::customImageMarker);
    }
    void ChangeColor(const std::string& tag, engine::Color color) override { avatar.colors.push_back({tag, color}); }
};

apptest::EditorHarness& Editor() {
    static apptest::EditorHarness editor(fuzz::SmallCatalogue().folder.path);
    static const bool started = [] {
        editor.Start();
        // The slot's gallery picture, for entries that hold the marker.
        engine::Texture picture(8, 8);
        std::vector<uint8_t> png = picture.EncodeToPNG();
        fuzz::WriteInput(editor.engine.data.path / (saveName + "_bg.bg"), png.data(), png.size());
        return true;
    }();
    (void)started;
    return editor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    apptest::EditorHarness& editor = Editor();
    model::Layers& hub = *editor.scene.layers;
    fuzz::WriteInput(editor.engine.data.path / (saveName + ".avatar"), data, size);
    hub.LoadAvatar(true, saveName);
    // Replaced part images are destroyed at the end of the frame.
    editor.engine.Frames(1);
    editor.engine.log.clear();

    std::string saved = storage::AvatarFile::Write(model::AvatarCapture::Capture(hub));
    ReadBack loaded;
    storage::AvatarFile::Read(saved, loaded);
    if (storage::AvatarFile::Write(loaded.avatar) != saved) {
        std::fprintf(stderr, "a saved avatar reads back differently:\n%s\n", saved.c_str());
        std::abort();
    }
    return 0;
}
