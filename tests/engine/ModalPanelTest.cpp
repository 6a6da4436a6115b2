// The widget kit's modal panel: hidden when built, it keeps every press from what lies behind it while it
// shows, places its title, buttons and close button on its window, keeps the window inside the screen
// and closes on the back key when asked to.

#include "CanvasScene.h"

#include "engine/gui/BackKeyPanel.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/kit/ModalPanel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Puts a modal panel on a canvas, taps or lays it out at known points of a 1080 x 1920 screen and
// checks where its parts land and who hears the press. PanelScene serves the tests about presses,
// parts and closing; those about anchors and fitting build their own canvas for each window. A
// test adds its parts, switches the shade on, runs a frame so the layout is settled, and then
// reads screen rectangles or taps. Screen rectangles count y downwards from the top, while anchors
// and offsets count it upwards.
Vec2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// A button over the whole screen that counts its presses, and a modal panel of 600 x 400 units in the
// middle of the screen built after it, so above it: the window spans x 240 to 840 and y 760 to 1160.
struct PanelScene {
    // Members are initialised in this order, and the panel's initialiser uses both the scene and
    // the counter, so the panel must stay last.
    enginetest::CanvasScene scene;
    int pressesBehind = 0;
    ModalPanel panel;

    PanelScene() : panel(Build(scene, pressesBehind)) { scene.engine.Frames(1); }

    // Static because it runs while the PanelScene is still being built, so it gets the finished
    // members as arguments. The button keeps a reference to the counter, which must therefore stay
    // where it is as long as the scene takes taps.
    static ModalPanel Build(enginetest::CanvasScene& scene, int& presses) {
        Widgets::MakeButton(Widgets::FillingChild(scene.canvas, "behind"), nullptr, Color::White(),
                            [&presses] { ++presses; });
        return ModalPanel::Build(scene.canvas, {.name = "Dialog", .shade = {0, 0, 0, 0.5f}, .size = {600, 400}});
    }
    // The frame after switching the shade on lets the window be laid out before a test reads its
    // rectangle or taps it.
    void Show() {
        panel.Shade().SetActive(true);
        scene.engine.Frames(1);
    }
    Rect WindowRect() { return panel.Window().Transform().ScreenRect(); }
};

// The middle of the screen and of the window; the button behind covers it too.
constexpr Vec2 onWindow{540, 960};
// Left of the window's 240 and above its 760, yet still over the button behind.
constexpr Vec2 besideWindow{100, 200};

} // namespace

TEST(ModalPanel, HiddenWhenBuiltAndWhileShownNothingBehindItTakesAPress) {
    PanelScene s;
    EXPECT_FALSE(s.panel.Shade().ActiveInHierarchy());
    EXPECT_EQ(s.panel.Window().Name(), "Panel");
    // While the panel is hidden the tap must reach the button, which also proves that the counter
    // works; without this, an unchanged count further down would mean nothing.
    s.scene.Tap(onWindow);
    EXPECT_EQ(s.pressesBehind, 1);

    s.Show();
    // A text on the window lets presses through to the window, which keeps them.
    s.panel.AddText("Message", "Hello", {.fontSize = 40}, 150, 100);
    s.scene.engine.Frames(1);
    // The text starts 150 below the window's top and is 100 high, so it spans y 910 to 1010 and
    // the first tap, at y 960, hits the text rather than the bare window. The second falls on the
    // shade.
    for (Vec2 at : {onWindow, besideWindow})
        s.scene.Tap(at);
    // Still the one press from before the panel was shown.
    EXPECT_EQ(s.pressesBehind, 1);
}

TEST(ModalPanel, ThePartsSitWhereTheirOffsetsFromTheWindowSay) {
    PanelScene s;
    // The last three numbers are the distance from the window's top, the height and the inset on
    // both sides: the band starts at x 240 + 40 = 280 and is 600 - 80 = 520 wide.
    Label& title = s.panel.AddText("Title", "Title", {.fontSize = 50, .bold = true}, 20, 60, 40);
    std::vector<std::string> pressed;
    // The offset runs from the middle of the window's bottom edge to the button's centre, with y
    // upwards: 540 + 100 = 640 and 1160 - 80 = 1080 on the screen.
    Button& ok = s.panel.AddButton("OK", "OK", {.color = Color::Black(), .text = {.fontSize = 44}}, {100, 80},
                                   {200, 100}, [&pressed] { pressed.push_back("OK"); });
    // This offset starts at the window's top right corner: the centre lands at (810, 790), so a
    // button of 100 reaches 20 units past both edges.
    Button& close = s.panel.AddCloseButton("Close", {}, {-30, -30}, 100);
    s.Show();
    Rect window = s.WindowRect();

    Rect band = title.Object().Transform().ScreenRect();
    EXPECT_FLOAT_EQ(band.x, window.x + 40);
    EXPECT_FLOAT_EQ(band.width, window.width - 80);
    EXPECT_FLOAT_EQ(band.y, window.y + 20);
    EXPECT_FLOAT_EQ(band.height, 60);
    EXPECT_TRUE(title.Bold());

    Rect button = ok.Object().Transform().ScreenRect();
    EXPECT_FLOAT_EQ(Centre(button).x, window.x + window.width / 2 + 100);
    EXPECT_FLOAT_EQ(Centre(button).y, window.y + window.height - 80);
    // The caption is a Label on a child object named "Text"; the assertion stops the test before
    // the next line would follow a null pointer.
    ASSERT_NE(ok.Object().FindChild("Text"), nullptr);
    EXPECT_EQ(ok.Object().FindChild("Text")->GetComponent<Label>()->Text(), "OK");

    Rect corner = close.Object().Transform().ScreenRect();
    EXPECT_FLOAT_EQ(Centre(corner).x, window.x + window.width - 30);
    EXPECT_FLOAT_EQ(Centre(corner).y, window.y + 30);
    EXPECT_FLOAT_EQ(corner.width, 100);

    s.scene.Tap(Centre(button));
    EXPECT_EQ(pressed, std::vector<std::string>{"OK"});
    EXPECT_TRUE(s.panel.Shade().ActiveSelf()) << "only the close button hides the panel by itself";
}

TEST(ModalPanel, TheCloseButtonHidesThePanelBeforeItsOtherListenersRun) {
    PanelScene s;
    Button& close = s.panel.AddCloseButton("Close", {}, {-60, -60}, 100);
    // A list rather than a flag, so that a listener that never ran or ran twice fails as well.
    std::vector<bool> shownWhenHeard;
    // Added after AddCloseButton, so the panel's own hiding is already in place and has to come
    // first; a listener can then open another panel without this one still showing.
    close.onClick.AddListener([&] { shownWhenHeard.push_back(s.panel.Shade().ActiveSelf()); });
    s.Show();
    s.scene.Tap(Centre(close.Object().Transform().ScreenRect()));
    EXPECT_FALSE(s.panel.Shade().ActiveSelf());
    EXPECT_EQ(shownWhenHeard, std::vector<bool>{false});
    // The panel vanishes during this tap, but the tap must not carry on to the button behind.
    EXPECT_EQ(s.pressesBehind, 0);
}

TEST(ModalPanel, APressBesideTheWindowCallsItsActionAndAPressOnTheWindowDoesNot) {
    PanelScene s;
    int beside = 0;
    s.panel.OnPressBeside([&beside] { ++beside; });
    s.Show();
    s.scene.Tap(onWindow);
    EXPECT_EQ(beside, 0);
    s.scene.Tap(besideWindow);
    EXPECT_EQ(beside, 1);
    // Having an action for presses beside the window does not let them through: the shade still
    // keeps them.
    EXPECT_EQ(s.pressesBehind, 0);
}

TEST(ModalPanel, TheWindowSitsAtItsAnchorOnTheScreen) {
    enginetest::CanvasScene scene;
    // Anchor (0.5, 0) is the middle of the bottom edge. The window is centred at (1080 - 800) / 2
    // = 140 and spans y 1420 to 1920; as it fits, the margin does not push it off the edge.
    ModalPanel sheet = ModalPanel::Build(scene.canvas, {.name = "Sheet", .size = {800, 500}, .anchor = {0.5f, 0}});
    sheet.Shade().SetActive(true);
    scene.engine.Frames(1);
    Rect window = sheet.Window().Transform().ScreenRect();
    EXPECT_FLOAT_EQ(window.x, 140);
    EXPECT_FLOAT_EQ(window.y + window.height, 1920) << "on the bottom edge";
    EXPECT_FLOAT_EQ(window.width, 800);
}

TEST(ModalPanel, AWindowTooLargeForTheScreenScalesDownAboutItsAnchorToKeepItsMargin) {
    struct Case {
        const char* what;
        Vec2 anchor, position, size;
        float scale;
    };
    // The 1080 x 1920 screen less the margin of 24 on every side leaves 1032 x 1872.
    const Case cases[] = {
        {"a dialog that fits", {0.5f, 0.5f}, {}, {860, 560}, 1},
        {"a dialog too tall", {0.5f, 0.5f}, {}, {900, 2400}, 1872.0f / 2400},
        {"a dialog too wide", {0.5f, 0.5f}, {}, {1300, 800}, 1032.0f / 1300},
        {"a sheet lifted off the bottom edge", {0.5f, 0}, {0, 24}, {1000, 2000}, 1872.0f / 2000},
    };
    // A fresh scene for each case, so that no earlier panel is left on the canvas.
    for (const Case& c : cases) {
        enginetest::CanvasScene scene;
        ModalPanel panel = ModalPanel::Build(
            scene.canvas, {.name = "Panel", .size = c.size, .anchor = c.anchor, .position = c.position});
        panel.Shade().SetActive(true);
        scene.engine.Frames(1);
        Rect window = panel.Window().Transform().ScreenRect();
        // ScreenRect includes the scale. The sheet of 1000 x 2000 shrinks by 0.936 to 936 x 1872;
        // standing 24 above the bottom, its top comes out exactly at the upper margin.
        EXPECT_NEAR(window.width, c.size.x * c.scale, 0.01f) << c.what;
        EXPECT_NEAR(window.height, c.size.y * c.scale, 0.01f) << c.what;
        EXPECT_GE(window.x, 24 - 0.01f) << c.what;
        EXPECT_GE(window.y, 24 - 0.01f) << c.what;
        EXPECT_LE(window.x + window.width, 1080 - 24 + 0.01f) << c.what;
        EXPECT_LE(window.y + window.height, 1920 - 24 + 0.01f) << c.what;
    }
}

TEST(ModalPanel, AWindowWhoseContentGivesWayGetsShorterBeforeItScales) {
    struct Case {
        const char* what;
        Vec2 anchor, position;
        float height, minimumHeight;
        float shownHeight, scale;
    };
    // The screen less its margins is 1872 units tall; a sheet lifted 100 off the bottom has 1796 above it.
    const Case cases[] = {
        {"a window that fits keeps its height", {0.5f, 0.5f}, {}, 1200, 600, 1200, 1},
        {"a window too tall gets shorter", {0.5f, 0.5f}, {}, 2400, 600, 1872, 1},
        {"a sheet gets shorter above its anchor", {0.5f, 0}, {0, 100}, 2400, 600, 1796, 1},
        {"below its least height it scales", {0.5f, 0.5f}, {}, 2400, 2000, 2000, 1872.0f / 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::CanvasScene scene;
        // The minimum height is what allows a window to get shorter. In the last case 2400 first
        // drops to 2000, and the rest is done by the scale 1872 / 2000 = 0.936.
        ModalPanel panel = ModalPanel::Build(scene.canvas, {.name = "Panel",
                                                            .size = {800, c.height},
                                                            .anchor = c.anchor,
                                                            .position = c.position,
                                                            .minimumHeight = c.minimumHeight});
        panel.Shade().SetActive(true);
        scene.engine.Frames(1);
        // GetRect is the size before scaling, so it shows the shortening alone: 2000 in the last
        // case, although the window takes 1872 on the screen.
        EXPECT_FLOAT_EQ(panel.Window().Transform().GetRect().height, c.shownHeight);
        EXPECT_NEAR(panel.Window().Transform().LocalScale().x, c.scale, 1e-5f);
        Rect window = panel.Window().Transform().ScreenRect();
        EXPECT_GE(window.y, 24 - 0.01f);
        EXPECT_LE(window.y + window.height, 1920 - 24 + 0.01f);
    }
}

TEST(ModalPanel, TheBackKeyHidesAPanelThatClosesOnBackOrRunsItsOwnClose) {
    PanelScene s;
    s.panel.CloseOnBack();
    s.Show();
    // CloseTop is called directly, without a key event, and answers true when a panel took the
    // request.
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_FALSE(s.panel.Shade().ActiveSelf());

    int closes = 0;
    // Given an action, a second call replaces the plain hiding set above; the panel was hidden by
    // then, so it has to be shown again.
    s.panel.CloseOnBack([&closes] { ++closes; });
    s.Show();
    EXPECT_TRUE(BackKeyPanel::CloseTop(*s.scene.engine));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(s.panel.Shade().ActiveSelf()) << "its own close decides";
}
