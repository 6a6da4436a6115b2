// Press routing, drags and scroll views, driven as a person would: presses, moves and releases at
// screen points, one frame each.

#include "EngineTestKit.h"

#include "engine/gui/Button.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::TestEngine;

namespace {

struct PointerScene {
    TestEngine engine;
    GameObject& canvas;

    PointerScene() : canvas(engine->CreateObject("Canvas")) {
        canvas.AddComponent<Canvas>();
        canvas.Transform().Stretch();
    }

    // A button of the given size centred at a point of the canvas (origin at its centre, y up).
    Button& AddButton(const std::string& name, GameObject& parent, Vec2 centre, Vec2 size,
                      std::vector<std::string>& clicks) {
        GameObject& object = engine->CreateObject(name, &parent);
        object.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        object.Transform().SetSizeDelta(size);
        object.Transform().SetAnchoredPosition(centre);
        auto& image = object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.SetTargetGraphic(&image);
        button.onClick.AddListener([&clicks, name] { clicks.push_back(name); });
        return button;
    }

    void Press(Vec2 at) { Send(InputEvent::Type::PointerDown, at); }
    void Move(Vec2 to) { Send(InputEvent::Type::PointerMove, to); }
    void Release(Vec2 at) { Send(InputEvent::Type::PointerUp, at); }
    void Drag(Vec2 from, Vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i)
            Move(Vec2::Lerp(from, to, float(i) / steps));
        Release(to);
    }
    void Send(InputEvent::Type type, Vec2 at) {
        engine->Inject(InputEvent::Pointer(type, at));
        engine.Frames(1);
    }
};

// The screen is 1080 x 1920 at scale 1, so canvas (0, 0) is screen (540, 960).
constexpr Vec2 kCentre{540, 960};

} // namespace

TEST(PointerInput, APressGoesToTheTopmostTargetUnderThePointer) {
    PointerScene scene;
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
    PointerScene scene;
    std::vector<std::string> clicks;
    scene.AddButton("button", scene.canvas, {0, 0}, {300, 300}, clicks);
    scene.engine.Frames(1);
    scene.Press(kCentre);
    scene.Release(kCentre + Vec2{0, 500});
    EXPECT_TRUE(clicks.empty());
}

class ScrollViewTest : public ::testing::Test {
protected:
    PointerScene scene;
    std::vector<std::string> clicks;
    std::vector<Vec2> changes;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;

    // A view of 600 x 800 canvas units at the centre, with a content three times as tall holding a button.
    void SetUp() override {
        GameObject& view = scene.engine->CreateObject("view", &scene.canvas);
        view.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        view.Transform().SetSizeDelta({600, 800});
        view.AddComponent<Image>();
        GameObject& list = scene.engine->CreateObject("content", &view);
        content = &list.Transform();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 2400});
        scene.AddButton("cell", list, {0, 900}, {600, 200}, clicks); // at canvas y 100 before scrolling
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vec2 position) { changes.push_back(position); });
        scene.engine.Frames(1);
        changes.clear();
    }
};

TEST_F(ScrollViewTest, AMoveBelowTheThresholdIsATapAndADragPastItScrollsAndNeverClicks) {
    Vec2 cell = kCentre + Vec2{0, -100};
    scene.Drag(cell, cell + Vec2{0, 4}, 2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"cell"}));
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3);
    EXPECT_TRUE(changes.empty());

    scene.Drag(cell, cell + Vec2{0, -300}, 10); // starts on the cell, moves up
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_GT(content->AnchoredPosition().y, 250); // the content follows the finger upwards
    EXPECT_FALSE(changes.empty());
}

TEST_F(ScrollViewTest, InertiaCarriesTheContentOnAndSlowsItDownUntilStopped) {
    scene.Drag(kCentre + Vec2{0, 300}, kCentre + Vec2{0, -100}, 8);
    float released = content->AnchoredPosition().y;
    float speed = scroll->Velocity().y;
    ASSERT_GT(speed, 0);
    scene.engine.Frames(10);
    EXPECT_GT(content->AnchoredPosition().y, released);
    EXPECT_LT(scroll->Velocity().y, speed);
    size_t changesWhileGliding = changes.size();
    scroll->StopMovement();
    float stopped = content->AnchoredPosition().y;
    scene.engine.Frames(10);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, stopped);
    EXPECT_EQ(changes.size(), changesWhileGliding) << "no value change without a move";
}

TEST_F(ScrollViewTest, AnElasticEndPullsTheContentBackAndTheNormalisedPositionFollows) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4); // at the top
    scene.Drag(kCentre, kCentre + Vec2{0, 400}, 10);      // pulled down past the top
    EXPECT_LT(content->AnchoredPosition().y, 0);
    scene.engine.Frames(120);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5);

    scroll->SetNormalizedPosition({0, 0}); // the bottom
    scene.engine.Frames(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 1600, 0.5);
    EXPECT_NEAR(changes.back().y, 0, 1e-4);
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
        PointerScene scene;
        GameObject& handle = scene.engine->CreateObject("handle", &scene.canvas);
        handle.AddComponent<Image>();
        auto& recorder = handle.AddComponent<RecordingDrag>();
        recorder.fromFirstMove = c.fromFirstMove;
        scene.engine.Frames(1);
        scene.Drag(kCentre, kCentre + Vec2{2, 0}, 2);
        EXPECT_EQ(recorder.calls, c.calls);
    }
}
