// The canvas: its scale from the reference resolution, and a screen-covering rectangle wherever it hangs.

#include "EngineTestKit.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::TestEngine;

TEST(Canvas, ScalesFromTheReferenceResolution) {
    struct Case {
        int width, height;
        float match;
        float wantScale;
    };
    // The scale blends the ratios of the width to 1080 and the height to 1920. A match of 0 takes
    // the width's and 1 the height's, so 2160 x 1920 gives 2 or 1. At 0.5 the blend is a geometric
    // mean: 1920 x 1080 has the ratios 1.78 and 0.5625, whose product is 1, so the scale is 1,
    // where a plain average would give 1.17.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.0f}, {540, 960, 0.5f, 0.5f},   {1920, 1080, 0.5f, 1.0f},
        {2160, 1920, 0.0f, 2.0f}, {2160, 1920, 1.0f, 1.0f}, {720, 1280, 0.5f, 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        TestEngine engine;
        // The engine was built while the display reported 1080 x 1920, so the screen has to take
        // up the new size before the canvas is fitted to it.
        engine.display.metrics = {c.width, c.height, 320};
        engine->GetScreen().Refresh();
        GameObject& root = engine->CreateObject("canvas");
        Canvas& canvas = root.AddComponent<Canvas>();
        canvas.matchWidthOrHeight = c.match;
        canvas.FitToScreen();
        EXPECT_NEAR(canvas.ScaleFactor(), c.wantScale, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(root.Transform().LocalScale().y, c.wantScale, 1e-5);
        // The rectangle is in canvas units, so it grows as the scale shrinks: 540 pixels at a
        // scale of 0.5 are 1080 units.
        EXPECT_NEAR(root.Transform().GetRect().width * c.wantScale, c.width, 1e-2);
        EXPECT_NEAR(root.Transform().ScreenRect().height, c.height, 1e-2);
    }
}

TEST(Canvas, ACanvasUnderPlainObjectsStillCoversTheScreenAndIsDrawn) {
    TestEngine engine;
    engine.display.metrics = {720, 1280, 320};
    engine->GetScreen().Refresh();
    GameObject& root = engine->CreateObject("scene");
    // Were this offset and scale inherited, the canvas's rectangle would be shifted and twice as
    // large.
    root.Transform().SetAnchoredPosition({37, -12});
    root.Transform().SetLocalScale({2, 2, 1});
    GameObject& canvasObject = engine->CreateObject("canvas", &root);
    canvasObject.AddComponent<Canvas>();
    GameObject& corner = engine->CreateObject("corner", &canvasObject);
    // With anchors and pivot at the top right, the image's corner meets the screen's, so an error
    // in the canvas's size or place shows in where the image is drawn.
    corner.Transform().SetAnchors({1, 1}, {1, 1});
    corner.Transform().SetPivot({1, 1});
    corner.Transform().SetSizeDelta({108, 192});
    corner.AddComponent<Image>();
    engine.Frames(1);

    Rect screen = canvasObject.Transform().ScreenRect();
    EXPECT_NEAR(screen.x, 0, 1e-3);
    EXPECT_NEAR(screen.y, 0, 1e-3);
    EXPECT_NEAR(screen.width, 720, 1e-2);
    EXPECT_NEAR(screen.height, 1280, 1e-2);
    // Only the corner has an image, hence one command. The assert also guards the index below.
    ASSERT_EQ(engine->LastFrame().commands.size(), 1u);
    Rect drawn = engine->LastFrame().commands[0].destination;
    EXPECT_NEAR(drawn.x, 720 - 72, 1e-2); // 108 canvas units at the scale of 2/3
    EXPECT_NEAR(drawn.y, 0, 1e-2);
    EXPECT_NEAR(drawn.width, 72, 1e-2);
}
