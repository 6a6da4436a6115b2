// Runs the input as an automation script, as `--script FILE` does, on an engine whose small screen
// holds a button and a scroll view to tap, drag and name. A bad line must end the script with its
// reason. Writes (screenshots, scene dumps, settings) are dropped instead of landing where the script
// says, and the app quits after a few simulated seconds, so that a script that waits for hours ends at
// once.

#include "engine/EngineTestKit.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/kit/Widgets.h"

#include <cstdint>
#include <sstream>

namespace {

class DroppedWrites final : public engine::FileSystem {
public:
    using engine::FileSystem::WriteAtomically;
    void WriteAtomically(const std::filesystem::path&, std::span<const uint8_t>) override {}
    void MoveAtomically(const std::filesystem::path&, const std::filesystem::path&) override {}
    std::vector<std::filesystem::path> RemoveUnfinishedWrites(const std::filesystem::path&) override { return {}; }
};

// Quits the app once its frames are spent.
class FrameBudget final : public engine::ComponentOf<FrameBudget> {
public:
    int frames = 300;

protected:
    void OnFrame() override {
        if (--frames == 0)
            GetEngine().App().Quit();
    }
};

void BuildScene(engine::Engine& engine) {
    engine.CreateObject("Budget").AddComponent<FrameBudget>();
    engine::GameObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.Transform().Stretch();
    engine::GameObject& button = engine.CreateObject("button", &canvas);
    engine::Widgets::PlaceTopLeft(&button.Transform(), 20, 20, 300, 120);
    engine::Widgets::MakeButton(button, nullptr, engine::Color::White(), [] {});
    engine::GameObject& list = engine.CreateObject("list", &canvas);
    engine::Widgets::PlaceTopLeft(&list.Transform(), 20, 200, 300, 600);
    engine::ScrollRect& scroll = engine::Widgets::ScrollView(list, engine::ScrollAxis::Vertical, "content");
    scroll.content->SetSizeDelta({0, 2000});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DroppedWrites files;
    enginetest::TestEngine engine({}, "English", engine::PlatformKind::Desktop, &files);
    // A small screen keeps every screenshot cheap.
    engine->GetScreen().Resize(216, 384);
    BuildScene(*engine);
    engine::ScriptRunner runner(*engine);
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream errors;
    runner.Run(script, "script.txt", errors);
    return 0;
}
