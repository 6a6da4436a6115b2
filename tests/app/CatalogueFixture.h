#pragma once

#include "engine/EngineTestKit.h"
#include "engine/automation/SceneValues.h"
#include "engine/image/Texture.h"
#include "engine/io/FileIO.h"
#include "scene/EditorScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace apptest {

// A small catalogue written into a temporary folder: the layer description, the padding table and tiny
// PNG pictures for previews, part images and icons. Write everything before the engine starts, since the
// resource index is built then.
class CatalogueFixture {
public:
    enginetest::TemporaryFolder folder;

    void Text(const std::string& path, const std::string& text) const {
        enginetest::WriteFileAtomically(folder.path / path, text);
    }
    void Xml(const std::string& body) const { Text("xml/avatar.xml", "<?xml version=\"1.0\"?>\n" + body); }
    void Sizes(const std::string& table) const { Text("images/sizes.txt", table); }
    // A one-colour PNG at a resource path (without extension).
    void Png(const std::string& path, int width = 4, int height = 4) const {
        engine::Texture texture(width, height);
        for (uint8_t& byte : texture.MutableBytes())
            byte = 200;
        enginetest::WriteFileAtomically(folder.path / (path + ".png"), texture.EncodeToPNG());
    }
    // Previews "p/title_i" for the given indexes.
    void Previews(const std::string& title, int from, int to) const {
        for (int i = from; i < to; ++i)
            Png("p/" + title + "_" + std::to_string(i));
    }
    // Part images "images/title_i" of the given size.
    void Images(const std::string& title, int count, int width = 4, int height = 4) const {
        for (int i = 0; i < count; ++i)
            Png("images/" + title + "_" + std::to_string(i), width, height);
    }
};

// The real editor scene on a test engine with a catalogue folder; Start activates it and runs the first
// frame, as the app does.
struct EditorHarness {
    enginetest::TestEngine engine;
    engine::SceneValues values;
    engine::GameObject* root = nullptr;
    scene::EditorScene scene;

    explicit EditorHarness(const std::filesystem::path& assets) : engine(assets) {
        root = &engine->CreateObject("Scene");
        root->SetActive(false);
        scene = scene::EditorScene::Build(*engine, *root, values);
    }
    void Start() {
        root->SetActive(true);
        engine.Frames(1);
    }
    bool Logged(const std::string& line) const {
        return std::find(engine.log.begin(), engine.log.end(), line) != engine.log.end();
    }
    long CountLogged(const std::string& line) const { return std::count(engine.log.begin(), engine.log.end(), line); }
};

} // namespace apptest
