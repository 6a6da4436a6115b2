#include "EngineTestKit.h"

#include "engine/gui/Canvas.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::TestEngine;

namespace {

// A parent of 1024 x 1024 canvas units with its pivot at the centre.
struct Fixture {
    TestEngine engine;
    GameObject& parent = engine->CreateObject("parent");
    GameObject& child = engine->CreateObject("child", &parent);
    Fixture() { parent.Transform().SetSizeDelta({1024, 1024}); }
};

} // namespace

TEST(RectTransform, ChildAtTopRightCornerPlacedByDistancesFromRightAndTop) {
    Fixture f;
    RectTransform& rect = f.child.Transform();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({-30, -40});
    // The parent's top-right corner is (512, 512) in its own space; the child's pivot sits 30 left, 40 down.
    EXPECT_EQ(rect.LocalPosition(), (Vec3{482, 472, 0}));
    EXPECT_EQ(rect.GetRect(), (Rect{-200, -100, 200, 100}));
    EXPECT_EQ(rect.OffsetMin(), (Vec2{-230, -140}));
    EXPECT_EQ(rect.OffsetMax(), (Vec2{-30, -40}));
}

TEST(RectTransform, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
        Vec2 wantSizeDelta, wantAnchored, wantSize;
    };
    const Case cases[] = {
        // Stretched over the parent, 20 in from every side.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 20}, {-20, -20}, {-40, -40}, {0, 0}, {984, 984}},
        // Stretched horizontally along the top, 100 high.
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 0}, {0, 100}, {0, 0}, {1024, 100}},
        // A point anchor with the pivot at the lower-left corner.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {60, 30}, {50, 20}, {10, 10}, {50, 20}},
    };
    for (const Case& c : cases) {
        Fixture f;
        RectTransform& rect = f.child.Transform();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetOffsetMin(c.offsetMin);
        rect.SetOffsetMax(c.offsetMax);
        EXPECT_EQ(rect.SizeDelta(), c.wantSizeDelta);
        EXPECT_EQ(rect.AnchoredPosition(), c.wantAnchored);
        EXPECT_EQ(rect.GetRect().Size(), c.wantSize);
        EXPECT_EQ(rect.OffsetMin(), c.offsetMin);
        EXPECT_EQ(rect.OffsetMax(), c.offsetMax);
    }
}

TEST(RectTransform, LocalPositionIsThePivotRelativeToTheParentPivot) {
    Fixture f;
    RectTransform& rect = f.child.Transform();
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetLocalPosition({40, -248, 3});
    // The top-left anchor of the parent stands at (-512, 512).
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{552, -760}));
    EXPECT_EQ(rect.LocalPosition(), (Vec3{40, -248, 3}));
    // Moving the parent's pivot moves the reference of the local position, not the anchored position.
    f.parent.Transform().SetPivot({0, 1});
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{552, -760}));
    EXPECT_EQ(rect.LocalPosition().XY(), (Vec2{552, -760}));
}

TEST(RectTransform, SizeWithCurrentAnchorsKeepsAnchors) {
    Fixture f;
    RectTransform& rect = f.child.Transform();
    rect.SetAnchors({0, 0}, {0.5f, 1});
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 680);
    EXPECT_EQ(rect.GetRect().width, 680);
    EXPECT_EQ(rect.SizeDelta().x, 680 - 512);
    EXPECT_EQ(rect.AnchorMax(), (Vec2{0.5f, 1}));
}

TEST(RectTransform, ScreenRectUnderACanvasIsInPixelsFromTheTopLeft) {
    TestEngine engine;
    engine.display.metrics = {540, 960, 240};
    engine->GetScreen().Refresh();
    GameObject& root = engine->CreateObject("canvas");
    root.AddComponent<Canvas>();
    GameObject& box = engine->CreateObject("box", &root);
    box.Transform().SetAnchors({0, 1}, {0, 1});
    box.Transform().SetPivot({0, 1});
    box.Transform().SetSizeDelta({200, 100});
    box.Transform().SetAnchoredPosition({100, -50});
    // Half the reference resolution: every canvas unit is half a pixel.
    EXPECT_EQ(box.Transform().ScreenRect(), (Rect{50, 25, 100, 50}));
    box.Transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(box.Transform().ScreenRect(), (Rect{50, 25, 200, 100}));
    EXPECT_EQ(box.Transform().ScreenToLocal({150, 75}), (Vec2{100, -50}));
}
