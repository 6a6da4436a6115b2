/*
 * Checks the arithmetic that ties three sizes together: the app's screen in pixels, the desktop
 * window that shows it scaled down, and the area the picture is drawn into. The constructor picks
 * a scale from the screen and the usable desktop. FollowWindow then derives a new screen from a
 * window size at that scale, while SetScreen derives a new window and may lower the scale.
 * Letterbox and ScreenPointAt instead fit the current screen into the area passed to them. The
 * scale persists between calls, so the order of calls within a test matters.
 */
#include "platform/sdl/WindowScaling.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// A usable size of 0 x 0 stands for an unknown desktop and expects scale 1.
struct OpeningCase {
    const char* name;
    int screenWidth, screenHeight, usableWidth, usableHeight;
    float scale;
    int windowWidth, windowHeight;
};

// 15/32 and 3/5 are exact in binary, so the expected window sizes carry no rounding doubt.
TEST(WindowScaling, OpensAtTheLargestScaleThatFitsNinetyPercentOfTheDesktop) {
    const OpeningCase cases[] = {
        {"portrait phone on a wide desktop", 1080, 1920, 1920, 1000, 15.0f / 32, 506, 900},
        {"landscape screen limited by width", 1920, 1080, 1280, 1024, 0.6f, 1152, 648},
        {"small screen is never enlarged", 400, 300, 1920, 1080, 1, 400, 300},
        {"unknown desktop shows pixels one to one", 1080, 1920, 0, 0, 1, 1080, 1920},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale is the smallest of 0.9 * usable width / screen width, the same ratio for
        // height, and 1. For the phone row that is min(1.6, 0.46875, 1), and 1080 * 0.46875 =
        // 506.25 gives a 506 wide window.
        WindowScaling scaling(c.screenWidth, c.screenHeight, c.usableWidth, c.usableHeight);
        EXPECT_FLOAT_EQ(scaling.Scale(), c.scale);
        EXPECT_EQ(scaling.WindowWidth(), c.windowWidth);
        EXPECT_EQ(scaling.WindowHeight(), c.windowHeight);
        EXPECT_EQ(scaling.ScreenWidth(), c.screenWidth);
        EXPECT_EQ(scaling.ScreenHeight(), c.screenHeight);
    }
}

TEST(WindowScaling, ScreenFollowsAResizedWindowAtTheSameScale) {
    WindowScaling scaling(1080, 1920, 1920, 1000);
    scaling.FollowWindow(900, 506);
    EXPECT_EQ(scaling.ScreenWidth(), 1920);
    // 506 / 0.46875 is 1079.47, hence 1079 rather than 1080. Going back, 1079 * 0.46875 = 505.78
    // must round up to 506, so truncating the window size would break the round trip.
    EXPECT_EQ(scaling.ScreenHeight(), 1079);
    EXPECT_FLOAT_EQ(scaling.Scale(), 15.0f / 32);
}

// The window display ignores a window size that already shows the current screen, so following a window
// must give a screen that maps back to exactly that window, or every resize would echo once more.
TEST(WindowScaling, FollowedScreenMapsBackToTheSameWindow) {
    const int usable[][2] = {{1920, 1000}, {1366, 728}, {3840, 2100}, {1024, 768}};
    for (const auto& desktop : usable) {
        WindowScaling scaling(1080, 1920, desktop[0], desktop[1]);
        for (int width = 160; width <= 1200; width += 37) {
            int height = 1400 - width;
            // The round trip is possible because these scales are below 1: a rounding error of
            // half a screen pixel shrinks to less than half a window unit.
            scaling.FollowWindow(width, height);
            ASSERT_EQ(scaling.WindowWidth(), width) << "desktop " << desktop[0] << "x" << desktop[1];
            ASSERT_EQ(scaling.WindowHeight(), height) << "desktop " << desktop[0] << "x" << desktop[1];
        }
    }
}

TEST(WindowScaling, NewScreenSizeKeepsTheScaleUnlessTheWindowWouldNotFit) {
    WindowScaling scaling(1080, 1920, 1920, 1000);
    scaling.SetScreen(1920, 1080, 1920, 1000);
    EXPECT_FLOAT_EQ(scaling.Scale(), 15.0f / 32);
    EXPECT_EQ(scaling.WindowWidth(), 900);
    EXPECT_EQ(scaling.WindowHeight(), 506);

    // At 15/32 this screen would need a window 1875 high, above the 900 allowed, so the scale
    // drops to 900 / 4000 = 0.225.
    scaling.SetScreen(4000, 4000, 1920, 1000);
    EXPECT_FLOAT_EQ(scaling.Scale(), 0.9f * 1000 / 4000);

    // Shrinking the screen again does not blow the window up: the user's desktop layout stays.
    scaling.SetScreen(1080, 1920, 1920, 1000);
    EXPECT_FLOAT_EQ(scaling.Scale(), 0.9f * 1000 / 4000);
    EXPECT_EQ(scaling.ScreenWidth(), 1080);
}

struct LetterboxCase {
    const char* name;
    float areaWidth, areaHeight;
    engine::Rect shown;
};

TEST(WindowScaling, LetterboxCentresTheScreenWithBarsOnTheLongSides) {
    const LetterboxCase cases[] = {
        {"exact aspect fills the area", 540, 960, {0, 0, 540, 960}},
        {"wide area has bars left and right", 1000, 960, {230, 0, 540, 960}},
        {"tall area has bars above and below", 540, 1200, {0, 120, 540, 960}},
        {"drawable pixels larger than the screen", 2160, 3840, {0, 0, 2160, 3840}},
    };
    WindowScaling scaling(1080, 1920, 1920, 1000);
    for (const LetterboxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike the opening scale, this fit may exceed 1: the 2160 x 3840 row doubles the screen.
        engine::Rect shown = scaling.Letterbox(c.areaWidth, c.areaHeight);
        EXPECT_FLOAT_EQ(shown.x, c.shown.x);
        EXPECT_FLOAT_EQ(shown.y, c.shown.y);
        EXPECT_FLOAT_EQ(shown.width, c.shown.width);
        EXPECT_FLOAT_EQ(shown.height, c.shown.height);
    }
}

struct PointCase {
    const char* name;
    engine::Vec2 windowPoint;
    engine::Vec2 screenPoint;
};

TEST(WindowScaling, WindowPointsMapToScreenPixelsThroughTheLetterbox) {
    // A 1000 x 960 area shows the 1080 x 1920 screen at half size between bars 230 wide.
    const PointCase cases[] = {
        {"top-left corner of the picture", {230, 0}, {0, 0}},
        {"bottom-right corner of the picture", {770, 960}, {1080, 1920}},
        {"centre", {500, 480}, {540, 960}},
        {"left bar maps left of the screen", {100, 10}, {-260, 20}},
        {"right bar maps right of the screen", {900, 10}, {1340, 20}},
    };
    WindowScaling scaling(1080, 1920, 1920, 1000);
    for (const PointCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Points on the bars are not clamped: x = 100 gives (100 - 230) / 0.5 = -260, so a touch
        // there stays outside the screen.
        engine::Vec2 screen = scaling.ScreenPointAt(c.windowPoint, 1000, 960);
        EXPECT_FLOAT_EQ(screen.x, c.screenPoint.x);
        EXPECT_FLOAT_EQ(screen.y, c.screenPoint.y);
    }
}

TEST(WindowScaling, EmptyAreaMapsEveryPointToTheOrigin) {
    WindowScaling scaling(1080, 1920, 1920, 1000);
    // An empty area has a fit scale of 0, and plainly dividing by it would give infinity or NaN
    // instead of the origin.
    engine::Vec2 screen = scaling.ScreenPointAt({10, 10}, 0, 0);
    EXPECT_EQ(screen.x, 0);
    EXPECT_EQ(screen.y, 0);
}

} // namespace
} // namespace platform::sdl
