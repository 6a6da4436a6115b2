// The editor draws only what changed: at rest no frame is drawn, each kind of change is drawn in the
// frame it happens, and through a whole session of use the frame on the display is always the one the
// scene would draw now.

#include "AppTestKit.h"

#include "engine/gui/SceneRenderer.h"
#include "model/Layers.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using engine::InputEvent;

// Runs frames until 30 in a row draw nothing; false when the editor does not come to rest in 20 s.
bool Settle(apptest::AppRun& app) {
    engine::Engine& engine = app.Engine();
    int quiet = 0;
    for (int frame = 0; frame < 20 * 60 && quiet < 30; ++frame) {
        uint64_t before = engine.PresentedFrameCount();
        engine.RunFrame();
        quiet = engine.PresentedFrameCount() == before ? quiet + 1 : 0;
    }
    return quiet >= 30;
}

void RunLines(apptest::AppRun& app, const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(script, "test", errors), 0) << errors.str();
}

engine::Vec2 CentreOf(apptest::AppRun& app, const std::string& name, size_t index = 0) {
    engine::GameObject* object = app.Find(name, index);
    return object ? object->Transform().ScreenRect().Center() : engine::Vec2{-1, -1};
}

model::Layers& Hub(apptest::AppRun& app) { return *app.Find("Layers")->GetComponent<model::Layers>(); }

// The centre of the k-th grid cell that lies wholly inside the grid's view.
engine::Vec2 VisibleCell(apptest::AppRun& app, size_t k) {
    engine::Rect view = app.Find("tableViewController")->Transform().ScreenRect();
    for (size_t i = 0; engine::GameObject* cell = app.Find("Icon", i); ++i) {
        engine::Rect r = cell->Transform().ScreenRect();
        if (r.y >= view.y && r.y + r.height <= view.y + view.height && k-- == 0)
            return r.Center();
    }
    return {-1, -1};
}

TEST(RedrawApp, AnEditorAtRestDrawsNothingAndEachChangeIsDrawnInItsFrame) {
    struct Case {
        const char* name;
        // Injects the change or makes it, for the next frame.
        std::function<void(apptest::AppRun&)> change;
    };
    const Case cases[] = {
        {"a press on a grid cell",
         [](apptest::AppRun& app) {
             app.Engine().Inject(InputEvent::Pointer(InputEvent::Type::PointerDown, VisibleCell(app, 3)));
         }},
        {"a colour",
         [](apptest::AppRun& app) {
             Hub(app).changeColor("hair", {0.9f, 0.2f, 0.3f, 1});
         }},
        {"a scroll step",
         [](apptest::AppRun& app) {
             InputEvent wheel = InputEvent::Pointer(InputEvent::Type::Wheel, CentreOf(app, "tableViewController"));
             wheel.wheel = -1;
             app.Engine().Inject(wheel);
         }},
        {"a resize", [](apptest::AppRun& app) { app.Engine().GetScreen().Resize(1920, 1080); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::AppRun app;
        ASSERT_TRUE(Settle(app)) << "the editor never comes to rest";
        engine::Engine& engine = app.Engine();
        uint64_t atRest = engine.PresentedFrameCount();
        app.Script().Frames(60);
        EXPECT_EQ(engine.PresentedFrameCount(), atRest) << "a second at rest draws nothing";
        c.change(app);
        engine.RunFrame();
        EXPECT_EQ(engine.PresentedFrameCount(), atRest + 1) << "the change is drawn in the frame it happens";
        EXPECT_TRUE(Settle(app)) << "the editor comes to rest again";
    }
}

// Compares, after every frame's drawing, the frame the display shows with the one the scene would draw
// now: they differ only when a change was not reported to the engine.
class FreshFrameProbe : public engine::ComponentOf<FreshFrameProbe> {
public:
    int frames = 0;
    int stale = 0;
    int firstStale = -1;

protected:
    void OnOverlay() override {
        engine::Engine& engine = GetEngine();
        engine::BuildDrawList(engine.Scene(), engine.GetScreen(), fresh);
        ++frames;
        if (fresh == engine.LastFrame())
            return;
        if (stale++ == 0)
            firstStale = frames;
    }

private:
    engine::DrawList fresh;
};

TEST(RedrawApp, ThroughASessionOfUseTheDisplayAlwaysShowsTheSceneAsItIs) {
    apptest::AppRun app;
    FreshFrameProbe& probe = app.Engine().CreateObject("FreshFrameProbe").AddComponent<FreshFrameProbe>();
    app.Script().Wait(1.5);
    engine::Engine& engine = app.Engine();
    const uint64_t presentedBefore = engine.PresentedFrameCount();
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"a tab", [&] { app.Script().TapObject("Icon hair"); }},
        {"a fling of the grid",
         [&] {
             engine::Vec2 at = CentreOf(app, "tableViewController");
             app.Script().Drag({at.x, at.y + 250}, {at.x, at.y - 250}, 0.15);
             app.Script().Wait(2);
         }},
        {"a part", [&] { app.Script().Tap(VisibleCell(app, 2)); }},
        {"the palette", [&] { RunLines(app, "tap-object \"Icon hair\" 1\nwait 1\n"); }},
        {"a drag on the colour square",
         [&] {
             engine::Rect square = app.Find("SVSquare")->Transform().ScreenRect();
             app.Script().Drag({square.x + square.width * 0.2f, square.y + square.height * 0.8f},
                               {square.x + square.width * 0.8f, square.y + square.height * 0.3f}, 0.5);
         }},
        {"typing a colour", [&] { RunLines(app, "tap-object HexField\nwait 1.3\ntype \"#3366cc\"\nkey return\n"); }},
        {"the menu and the slots",
         [&] {
             RunLines(app, "tap-object menuButton\nwait 0.5\ntap-object savebutton\nwait 1\nkey escape\nwait 0.5\n"
                           "key escape\nwait 0.5\n");
         }},
        {"an export",
         [&] {
             RunLines(
                 app,
                 "tap-object menuButton\nwait 0.5\ntap-object ExportAvatar\nwait 0.5\ntap-object StartExport\nwait 12\n"
                 "tap-object OK\nwait 1\n");
         }},
        {"a landscape screen and back", [&] { RunLines(app, "resize 1920 1080\nwait 1\nresize 1080 1920\nwait 1\n"); }},
        {"a random avatar",
         [&] {
             // The menu may still be open from the export.
             if (!app.Find("randombutton"))
                 RunLines(app, "tap-object menuButton\nwait 0.5\n");
             RunLines(app, "tap-object randombutton\nwait 1\n");
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        int staleBefore = probe.stale;
        step.act();
        EXPECT_EQ(probe.stale, staleBefore) << "first stale frame: " << probe.firstStale;
    }
    EXPECT_GT(probe.frames, 1000);
    EXPECT_GT(engine.PresentedFrameCount(), presentedBefore);
    EXPECT_LT(engine.PresentedFrameCount() - presentedBefore, uint64_t(probe.frames)) << "some frames drew nothing";
}

} // namespace
