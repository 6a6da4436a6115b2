// Scroll views driven as a person would: presses, moves and releases at screen points, one frame each.

#include "CanvasScene.h"

#include "engine/gui/Image.h"
#include "engine/gui/ScrollRect.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::CanvasScene;

namespace {

// The screen is 1080 x 1920 at scale 1, so canvas (0, 0) is screen (540, 960).
constexpr Vec2 kCentre{540, 960};

} // namespace

class ScrollViewTest : public ::testing::Test {
protected:
    CanvasScene scene;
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
