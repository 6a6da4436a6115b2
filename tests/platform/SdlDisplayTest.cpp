/*
 * Opens real SDL windows on a driver without a screen and checks the two coordinate systems of the
 * display against each other: screen pixels, in which frames are drawn and events reported, and
 * window units, in which SDL sizes the window and places the mouse. Tests push SDL events or
 * resize the window, then poll the display and compare the engine events that come out. SDL's
 * event queue is shared by the whole process, so several tests poll once after opening to drain
 * what the opening itself queued.
 */
#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace platform::sdl {
namespace {

using engine::InputEvent;
using engine::ScreenMetrics;
using Type = InputEvent::Type;

// The window display on SDL's dummy video driver (CTest sets it; a direct run without it gets it here),
// which has windows and the software renderer but no screen. The desktop's size differs between drivers,
// so expectations follow the scale the window opened at.
class SdlDisplayTest : public ::testing::Test {
protected:
    // The last argument 0 keeps a driver that is already set. The variable has to be there before
    // a display is constructed, because SDL reads it when its video system starts.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }

    static engine::Vec2 WindowSizeOf(const SdlDisplay& display) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(display.Window(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    // Each call starts with an empty list, so the result holds just what this one poll delivered.
    static std::vector<InputEvent> Poll(SdlDisplay& display) {
        std::vector<InputEvent> events;
        display.PollEvents(events);
        return events;
    }

    // SDL copies the event into its queue and returns 1 when it was added, 0 when a filter dropped
    // it and a negative number on an error. A failed assertion leaves only this helper, not the
    // test that called it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // Carries the window's own ID, as SDL's real window events do, so that the event can be
    // matched to this display.
    static void PushWindowEvent(const SdlDisplay& display, SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        event.window.windowID = SDL_GetWindowID(display.Window());
        Push(event);
    }

    // Takes window units, not screen pixels, and cuts them to whole numbers: 202.5 is pushed as
    // 202. The tests allow for that when they compare positions.
    static void PushLeftPress(float x, float y) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<Sint32>(x);
        event.button.y = static_cast<Sint32>(y);
        Push(event);
    }
};

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

// Rows follow each other from the top with four bytes a pixel. In a picture 10 wide, pixel (4, 5)
// starts at byte (5 * 10 + 4) * 4 = 216.
Rgba PixelAt(const engine::Texture& picture, int x, int y) {
    size_t at = (static_cast<size_t>(y) * static_cast<size_t>(picture.Width()) + static_cast<size_t>(x)) * 4;
    auto bytes = picture.Bytes();
    return {bytes[at], bytes[at + 1], bytes[at + 2], bytes[at + 3]};
}

TEST_F(SdlDisplayTest, OpensAWindowShowingTheScreenScaledToFitTheDesktop) {
    SdlDisplay display({1080, 1920, 480}, "test");
    ScreenMetrics metrics = display.Metrics();
    EXPECT_EQ(metrics.width, 1080);
    EXPECT_EQ(metrics.height, 1920);
    EXPECT_EQ(metrics.dpi, 480);

    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    engine::Vec2 window = WindowSizeOf(display);
    // The window may take nine tenths of the usable desktop. With 1000 x 800 usable the limits are
    // 900 and 720, the height decides, the scale is 720 / 1920 = 0.375 and the window is about 405
    // x 720.
    float fitWidth = 0.9f * static_cast<float>(usable.w);
    float fitHeight = 0.9f * static_cast<float>(usable.h);
    EXPECT_LE(window.x, fitWidth + 1);
    EXPECT_LE(window.y, fitHeight + 1);
    // Staying below the limits is not enough: the window must reach one of them, or show the
    // screen at full size. One unit either way covers the rounding to whole units.
    EXPECT_TRUE(window.x >= fitWidth - 1 || window.y >= fitHeight - 1 || window.x == 1080)
        << "the window is " << window.x << " x " << window.y << ", smaller than it needs to be";
    EXPECT_NEAR(window.x / window.y, 1080.0f / 1920, 0.005f);
    EXPECT_TRUE(SDL_GetWindowFlags(display.Window()) & SDL_WINDOW_SHOWN);
    // SDL 2 can switch text input on by itself when video starts, so a fresh display has to have
    // switched it off.
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlDisplayTest, DrawsAtScreenPixelsAndReadsTheLastFrameBeforeAndAfterPresent) {
    // Scaled down in the window, so that reading the window instead of the screen would show.
    SdlDisplay display({1080, 1920, 480}, "test");
    auto texel = std::make_shared<engine::Texture>(1, 1);
    texel->SetPixel(0, 0, {0, 1, 0, 1});
    texel->Apply();
    engine::DrawList frame;
    frame.width = 1080;
    frame.height = 1920;
    frame.clearColor = {0, 0, 1, 1};
    engine::DrawCommand square;
    // Position and size: the square covers the columns 10 to 39 and the rows 20 to 59. So (39, 59)
    // is its last pixel and (40, 20) the first one beside it, which is how an error of one pixel
    // would show.
    square.destination = {10, 20, 30, 40};
    square.color = {1, 0, 0, 1};
    square.clip = {0, 0, 1080, 1920};
    engine::DrawCommand textured = square;
    textured.texture = texel;
    textured.source = {0, 0, 1, 1};
    textured.destination = {100, 100, 10, 10};
    // White leaves the texel's own green unchanged, so any other colour at (105, 105) means that
    // the texture was not used.
    textured.color = engine::Color::White();
    frame.commands = {square, textured};
    display.Draw(frame);

    // Present stands at the end of the loop, so the second pass reads after it. SDL leaves the
    // back buffer undefined after presenting, so the frame must be kept elsewhere for that pass to
    // hold.
    for (const char* when : {"before Present", "after Present"}) {
        SCOPED_TRACE(when);
        auto picture = display.ReadPixels({0, 0, 1080, 1920});
        ASSERT_EQ(picture->Width(), 1080);
        ASSERT_EQ(picture->Height(), 1920);
        EXPECT_EQ(PixelAt(*picture, 10, 20), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(*picture, 39, 59), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(*picture, 40, 20), (Rgba{0, 0, 255, 255}));
        EXPECT_EQ(PixelAt(*picture, 105, 105), (Rgba{0, 255, 0, 255}));
        EXPECT_EQ(PixelAt(*picture, 1079, 1919), (Rgba{0, 0, 255, 255}));
        // The part starts at screen pixel (5, 15), so its (5, 5) is the square's first pixel (10,
        // 20), and its (4, 5) is (9, 20), still background.
        auto corner = display.ReadPixels({5, 15, 10, 10});
        EXPECT_EQ(PixelAt(*corner, 5, 5), (Rgba{255, 0, 0, 255}));
        EXPECT_EQ(PixelAt(*corner, 4, 5), (Rgba{0, 0, 255, 255}));
        display.Present();
    }
}

TEST_F(SdlDisplayTest, ResizeChangesTheScreenAndSizesTheWindowAtTheSameScale) {
    SdlDisplay display({1080, 1920, 480}, "test");
    engine::Vec2 opened = WindowSizeOf(display);

    display.Resize(1920, 1080);
    EXPECT_EQ(display.Metrics().width, 1920);
    EXPECT_EQ(display.Metrics().height, 1080);
    EXPECT_EQ(display.Metrics().dpi, 480);
    engine::Vec2 window = WindowSizeOf(display);
    // The sides swap because the scale from the opening is kept. Fitting the window to the desktop
    // anew would give it another size.
    EXPECT_NEAR(window.x, opened.y, 1);
    EXPECT_NEAR(window.y, opened.x, 1);

    // The window's own size change that Resize caused must not count as the user's.
    std::vector<InputEvent> events = Poll(display);
    // Two Resize events would mean that the window's reaction was also reported, and its whole
    // window units, scaled back, could turn 1920 into a slightly different width.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Resize);
    EXPECT_EQ(events[0].size.x, 1920);
    EXPECT_EQ(events[0].size.y, 1080);
    EXPECT_TRUE(Poll(display).empty());
    EXPECT_EQ(display.Metrics().width, 1920);

    engine::DrawList frame;
    // Only the clear colour is set. The last pixel of the new size shows it, so the drawing target
    // has grown along with the screen.
    frame.clearColor = {1, 1, 0, 1};
    display.Draw(frame);
    auto picture = display.ReadPixels({0, 0, 1920, 1080});
    EXPECT_EQ(PixelAt(*picture, 1919, 1079), (Rgba{255, 255, 0, 255}));
}

TEST_F(SdlDisplayTest, DraggedWindowGivesTheScreenItsAspectAtTheSameScale) {
    SdlDisplay display({1080, 1920, 480}, "test");
    engine::Vec2 opened = WindowSizeOf(display);
    // Window units per screen pixel: a window opened 405 wide gives 0.375, and after the turn a
    // width of 720 stands for 720 / 0.375 = 1920 pixels.
    float scale = opened.x / 1080;

    // The user turns the window on its side.
    SDL_SetWindowSize(display.Window(), static_cast<int>(opened.y), static_cast<int>(opened.x));
    std::vector<InputEvent> events = Poll(display);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, Type::Resize);
    ScreenMetrics metrics = display.Metrics();
    EXPECT_EQ(events[0].size.x, metrics.width);
    EXPECT_EQ(events[0].size.y, metrics.height);
    // One window unit is several screen pixels when the window is scaled down, about 2.7 at a
    // scale of 0.375, so rounding to whole units can move the size by that much.
    EXPECT_NEAR(metrics.width, opened.y / scale, 3);
    EXPECT_NEAR(metrics.height, opened.x / scale, 3);
    EXPECT_GT(metrics.width, metrics.height);
    EXPECT_EQ(metrics.dpi, 480);
    EXPECT_TRUE(Poll(display).empty());

    // Presses land on the screen pixel under them at the new size.
    PushLeftPress(opened.y / 2, opened.x / 2);
    PushLeftPress(0, 0);
    events = Poll(display);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::PointerDown);
    // The middle of the window must come out as the middle of the screen at its new size. Had the
    // old size stayed in use, x would be near 540 instead.
    EXPECT_NEAR(events[0].position.x, static_cast<float>(metrics.width) / 2, 2);
    EXPECT_NEAR(events[0].position.y, static_cast<float>(metrics.height) / 2, 2);
    EXPECT_NEAR(events[1].position.x, 0, 1);
    EXPECT_NEAR(events[1].position.y, 0, 1);
}

TEST_F(SdlDisplayTest, WindowEventsBecomeQuitPauseResumeAndExpose) {
    SdlDisplay display({300, 200, 160}, "test");
    Poll(display);
    struct Step {
        const char* name;
        SDL_WindowEventID event; // SDL_WINDOWEVENT_NONE stands for the quit request
        std::vector<Type> expected;
    };
    // The steps run in this order on one display, which remembers whether it is paused: the second
    // minimise and the second restore change nothing and report nothing. Losing the focus alone
    // does not pause, since the window may still be visible.
    const Step steps[] = {
        {"minimised", SDL_WINDOWEVENT_MINIMIZED, {Type::Pause}}, {"minimised again", SDL_WINDOWEVENT_MINIMIZED, {}},
        {"restored", SDL_WINDOWEVENT_RESTORED, {Type::Resume}},  {"restored again", SDL_WINDOWEVENT_RESTORED, {}},
        {"focus lost", SDL_WINDOWEVENT_FOCUS_LOST, {}},          {"uncovered", SDL_WINDOWEVENT_EXPOSED, {Type::Expose}},
        {"closed", SDL_WINDOWEVENT_NONE, {Type::Quit}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.event == SDL_WINDOWEVENT_NONE) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            Push(quit);
        } else {
            PushWindowEvent(display, step.event);
        }
        std::vector<InputEvent> events = Poll(display);
        ASSERT_EQ(events.size(), step.expected.size());
        for (size_t i = 0; i < events.size(); ++i)
            EXPECT_EQ(events[i].type, step.expected[i]);
    }
}

TEST_F(SdlDisplayTest, AFrameWaitsOutItsSixtiethUnlessAnEventComesAndLeavesTheEventQueued) {
    SdlDisplay display({300, 200, 160}, "test");
    Poll(display);
    // The first call sets the moment from which the next one measures, so its own result says
    // nothing and is dropped.
    display.NextFrameSeconds();
    // Nothing was presented and nothing happens: the next frame begins a 60th of a second later.
    EXPECT_GE(display.NextFrameSeconds(), 1.0 / 60 - 1e-3);

    // The second round shows that an event which ended one wait leaves nothing behind that would
    // hide or double the next one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        PushLeftPress(10, 10);
        // The press is already queued, so the wait ends early. It must not take the event out of
        // the queue, or the poll below would find nothing.
        display.NextFrameSeconds();
        std::vector<InputEvent> events = Poll(display);
        ASSERT_EQ(events.size(), 1u) << "the event that ended the wait is there at once";
        EXPECT_EQ(events[0].type, Type::PointerDown);
    }
    PushLeftPress(10, 10);
    EXPECT_EQ(Poll(display).size(), 1u) << "polls without a wait still see new events";
}

TEST_F(SdlDisplayTest, TextEntryIsOnlyActiveWhileAsked) {
    SdlDisplay display({300, 200, 160}, "test");
    EXPECT_FALSE(SDL_IsTextInputActive());
    display.SetTextInput(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    display.SetTextInput(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

} // namespace
} // namespace platform::sdl
