// Press routing and drags, driven as a person would: presses, moves and releases at screen points, one
// frame each.

#include "CanvasScene.h"

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::CanvasScene;

namespace {

// The screen is 1080 x 1920 at scale 1, so canvas (0, 0) is screen (540, 960).
constexpr Vec2 kCentre{540, 960};

} // namespace

TEST(PointerInput, APressGoesToTheTopmostTargetUnderThePointer) {
    CanvasScene scene;
    std::vector<std::string> clicks;
    scene.AddButton("below", scene.canvas, {0, 0}, {400, 400}, clicks);
    Button& above = scene.AddButton("above", scene.canvas, {100, 0}, {400, 400}, clicks);
    scene.engine.Frames(1);

    scene.Press(kCentre + Vec2{150, 0});
    scene.Release(kCentre + Vec2{150, 0});
    scene.Press(kCentre + Vec2{-150, 0}); // only the lower button is here
    scene.Release(kCentre + Vec2{-150, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));

    above.SetInteractable(false); // a disabled button still hides what lies below it
    scene.Press(kCentre + Vec2{150, 0});
    scene.Release(kCentre + Vec2{150, 0});
    EXPECT_EQ(clicks.size(), 2u);

    above.Object().SetActive(false);
    scene.Press(kCentre + Vec2{150, 0});
    scene.Release(kCentre + Vec2{150, 0});
    EXPECT_EQ(clicks.back(), "below");
}

TEST(PointerInput, AReleaseOutsideThePressedTargetDoesNotClick) {
    CanvasScene scene;
    std::vector<std::string> clicks;
    scene.AddButton("button", scene.canvas, {0, 0}, {300, 300}, clicks);
    scene.engine.Frames(1);
    scene.Press(kCentre);
    scene.Release(kCentre + Vec2{0, 500});
    EXPECT_TRUE(clicks.empty());
}

namespace {

// A drag handler that records what reaches it; it may ask for the pointer from the first move.
class RecordingDrag : public ComponentOf<RecordingDrag>, public DragHandler, public PressHandler {
public:
    bool fromFirstMove = false;
    std::vector<std::string> calls;

    bool DragsFromFirstMove() const override { return fromFirstMove; }
    void OnBeginDrag(const PointerEvent&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEvent& event) override {
        calls.push_back("drag " + std::to_string(int(event.position.x)));
    }
    void OnEndDrag(const PointerEvent&) override { calls.push_back("end"); }
    void OnPointerClick(const PointerEvent&) override { calls.push_back("click"); }
    void OnPressCancelled() override { calls.push_back("cancelled"); }
};

} // namespace

TEST(PointerInput, AHandleThatDragsFromTheFirstMoveGetsMovesBelowTheThreshold) {
    struct Case {
        bool fromFirstMove;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {false, {"click"}}, // two pixels is a tap for an ordinary drag handler
        {true, {"cancelled", "begin", "drag 541", "drag 542", "end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromFirstMove ? "from the first move" : "after the threshold");
        CanvasScene scene;
        GameObject& handle = scene.engine->CreateObject("handle", &scene.canvas);
        handle.AddComponent<Image>();
        auto& recorder = handle.AddComponent<RecordingDrag>();
        recorder.fromFirstMove = c.fromFirstMove;
        scene.engine.Frames(1);
        scene.Drag(kCentre, kCentre + Vec2{2, 0}, 2);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}
