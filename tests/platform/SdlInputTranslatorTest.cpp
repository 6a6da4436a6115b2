/*
 * Feeds hand-made SDL events to the translator and compares the engine events it appends, without
 * a window or SDL's event queue. Builder functions fill in the SDL side, others the expected
 * engine side, and tables pair the two. A mouse position goes from window units to screen pixels
 * through the scaling and the window size given with each call, and a finger position is first
 * spread over the window. Between calls the translator remembers which finger holds which pointer
 * number, so tests use a new one where that memory would disturb and a single one where it is the
 * subject.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::sdl {
namespace {

using engine::InputEvent;
using engine::Key;
using Type = InputEvent::Type;

// The default device number 0 is an ordinary mouse. SDL_TOUCH_MOUSEID instead marks a mouse event
// that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// Fills both the exact and the whole amount, as SDL does: 1.5 gives a y of 1. A translator that
// read the whole number would report 1 and fail the case that expects 1.5.
SDL_Event Wheel(float amount, int x, int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = amount;
    event.wheel.y = static_cast<Sint32>(amount);
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    event.wheel.direction = direction;
    return event;
}

// Finger positions run from 0 to 1 across the window, not in window units. The device matters only
// when it is SDL_MOUSE_TOUCHID, SDL's mark for a touch made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// The event holds its text in a fixed array. The copy is cut to fit and always ends with a zero,
// so only short texts arrive whole.
SDL_Event Text(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    return event;
}

SDL_Event Other(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Pointer 0 is what the mouse reports, and also the first finger to touch.
InputEvent At(Type type, float x, float y, int pointer = 0) { return InputEvent::Pointer(type, {x, y}, pointer); }

InputEvent Scrolled(float amount, float x, float y) {
    InputEvent event = At(Type::Wheel, x, y);
    event.wheel = amount;
    return event;
}

// Compares field by field, so that a failure names the field that differs. The size is left out,
// as only Resize events carry it and the translator's cases expect none.
void ExpectSame(const InputEvent& got, const InputEvent& expected) {
    EXPECT_EQ(got.type, expected.type);
    EXPECT_EQ(got.pointer, expected.pointer);
    EXPECT_FLOAT_EQ(got.position.x, expected.position.x);
    EXPECT_FLOAT_EQ(got.position.y, expected.position.y);
    EXPECT_FLOAT_EQ(got.wheel, expected.wheel);
    EXPECT_EQ(got.key, expected.key);
    EXPECT_EQ(got.modifiers, expected.modifiers);
    EXPECT_EQ(got.text, expected.text);
}

// isInput is what Translate returns and is separate from the output: a right click is input that
// yields no event (true and an empty list), while a window event is not the translator's business
// (false).
struct Case {
    const char* name;
    SDL_Event event;
    bool isInput;
    std::vector<InputEvent> expected;
};

// The 1080 x 1920 screen in a 540 x 960 window: every window unit is two screen pixels.
constexpr engine::Vec2 kFittingWindow{540, 960};

TEST(SdlInputTranslator, TranslatesEachKindOfSdlEvent) {
    // At half size a press at (270, 480) lands on (540, 960). A finger at (0.5, 0.25) is at (270,
    // 240) in the window and so at (540, 480) on the screen. Touches and mouse events that SDL
    // derives from one another are dropped on both sides, or one tap would count twice. Of the
    // held keys, backspace and the arrow repeat, while letters and the back button act once.
    const Case cases[] = {
        {"left press", MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480), true, {At(Type::PointerDown, 540, 960)}},
        {"left release", MouseButton(SDL_MOUSEBUTTONUP, 10, 20), true, {At(Type::PointerUp, 20, 40)}},
        {"right press is ignored", MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), true, {}},
        {"mouse press made from a touch is dropped",
         MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         true,
         {}},
        {"mouse release made from a touch is dropped",
         MouseButton(SDL_MOUSEBUTTONUP, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         true,
         {}},
        {"mouse move", MouseMotion(100, 200), true, {At(Type::PointerMove, 200, 400)}},
        {"mouse move made from a touch is dropped", MouseMotion(100, 200, SDL_TOUCH_MOUSEID), true, {}},
        {"finger press, normalised to the window",
         Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f),
         true,
         {At(Type::PointerDown, 540, 480)}},
        {"finger lift at the corner", Finger(SDL_FINGERUP, 7, 1, 1), true, {At(Type::PointerUp, 1080, 1920)}},
        {"touch made from the mouse is dropped", Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), true, {}},
        {"wheel away from the user", Wheel(1.5f, 270, 480), true, {Scrolled(1.5f, 540, 960)}},
        {"flipped wheel is turned back", Wheel(2, 0, 0, SDL_MOUSEWHEEL_FLIPPED), true, {Scrolled(-2, 0, 0)}},
        {"escape", KeyDown(SDLK_ESCAPE), true, {InputEvent::KeyPress(Key::Escape)}},
        {"the device's back button is escape", KeyDown(SDLK_AC_BACK), true, {InputEvent::KeyPress(Key::Escape)}},
        {"letter a", KeyDown(SDLK_a), true, {InputEvent::KeyPress(Key::A)}},
        {"letter s", KeyDown(SDLK_s), true, {InputEvent::KeyPress(Key::S)}},
        {"letter z", KeyDown(SDLK_z), true, {InputEvent::KeyPress(Key::Z)}},
        {"digit 7", KeyDown(SDLK_7), true, {InputEvent::KeyPress(Key::Digit7)}},
        {"keypad enter is return", KeyDown(SDLK_KP_ENTER), true, {InputEvent::KeyPress(Key::Return)}},
        {"held back button does not repeat", KeyDown(SDLK_AC_BACK, true), true, {}},
        {"held letter does not repeat", KeyDown(SDLK_a, true), true, {}},
        {"held backspace repeats", KeyDown(SDLK_BACKSPACE, true), true, {InputEvent::KeyPress(Key::Backspace)}},
        {"held arrow repeats", KeyDown(SDLK_DOWN, true), true, {InputEvent::KeyPress(Key::Down)}},
        {"arrow up", KeyDown(SDLK_UP), true, {InputEvent::KeyPress(Key::Up)}},
        {"ctrl+z", KeyDown(SDLK_z, false, KMOD_LCTRL), true, {InputEvent::KeyPress(Key::Z, engine::KeyModifiers::Ctrl)}},
        {"ctrl+shift+z, either hand",
         KeyDown(SDLK_z, false, Uint16(KMOD_RCTRL | KMOD_LSHIFT)),
         true,
         {InputEvent::KeyPress(Key::Z, engine::KeyModifiers::Ctrl | engine::KeyModifiers::Shift)}},
        {"the command key counts as ctrl",
         KeyDown(SDLK_y, false, KMOD_LGUI),
         true,
         {InputEvent::KeyPress(Key::Y, engine::KeyModifiers::Ctrl)}},
        {"shift+tab", KeyDown(SDLK_TAB, false, KMOD_RSHIFT), true,
         {InputEvent::KeyPress(Key::Tab, engine::KeyModifiers::Shift)}},
        {"caps lock is no modifier", KeyDown(SDLK_TAB, false, KMOD_CAPS), true, {InputEvent::KeyPress(Key::Tab)}},
        {"unknown key", KeyDown(SDLK_F5), true, {}},
        {"typed text", Text("\xc3\xa9t\xc3\xa9"), true, {InputEvent::Typed("\xc3\xa9t\xc3\xa9")}},
        {"window event is not input", Other(SDL_WINDOWEVENT), false, {}},
        {"quit is not input", Other(SDL_QUIT), false, {}},
    };
    WindowScaling scaling(1080, 1920, 1920, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new translator for each case keeps the finger pressed in one case from holding pointer
        // 0 in a later one. It also means that the finger lift arrives without a press before it,
        // and it is still reported, as pointer 0.
        SdlInputTranslator translator;
        std::vector<InputEvent> out;
        EXPECT_EQ(translator.Translate(c.event, scaling, kFittingWindow, out), c.isInput);
        // This has to stop the test on a mismatch, because the loop below reads both lists by the
        // same index.
        ASSERT_EQ(out.size(), c.expected.size());
        for (size_t i = 0; i < out.size(); ++i)
            ExpectSame(out[i], c.expected[i]);
    }
}

TEST(SdlInputTranslator, PointsInALetterboxedWindowMapThroughTheBars) {
    // A 740 x 960 window shows the screen at half size between bars 100 wide.
    WindowScaling scaling(1080, 1920, 1920, 1080);
    // The height decides the scale, 960 / 1920 = 0.5, so the screen is 540 wide in the window and
    // (740 - 540) / 2 = 100 remain on either side. A window x becomes (x - 100) / 0.5.
    SdlInputTranslator translator;
    // One list serves all three calls: Translate adds to the end and leaves what is there.
    std::vector<InputEvent> out;
    translator.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0), scaling, {740, 960}, out);
    translator.Translate(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), scaling, {740, 960}, out);
    translator.Translate(MouseButton(SDL_MOUSEBUTTONUP, 50, 10), scaling, {740, 960}, out);
    ASSERT_EQ(out.size(), 3u);
    ExpectSame(out[0], At(Type::PointerDown, 0, 0));
    // The finger's 0.5 is taken of the whole window, bars included: 370 - 100 = 270, which is 540
    // on the screen.
    ExpectSame(out[1], At(Type::PointerDown, 540, 960));
    // A point in the bar is neither dropped nor moved to the edge: (50 - 100) / 0.5 = -100. A
    // release outside the screen thus still ends the press.
    ExpectSame(out[2], At(Type::PointerUp, -100, 20));
}

TEST(SdlInputTranslator, FingersTakeTheLowestFreePointerWhileTheyTouch) {
    struct Step {
        SDL_Event event;
        int pointer;
    };
    // Fingers 40 and 41 take pointers 0 and 1. Lifting 40 frees 0, which 42 then gets although 41
    // still holds 1, and so 43 gets 2. A lift still reports the number its finger held, so the
    // number may be freed only after the event is written. The two moves come in reverse order, so
    // numbers cannot simply follow the order of events.
    const Step steps[] = {
        {Finger(SDL_FINGERDOWN, 40, 0.1f, 0.1f), 0},   {Finger(SDL_FINGERDOWN, 41, 0.2f, 0.2f), 1},
        {Finger(SDL_FINGERMOTION, 41, 0.3f, 0.3f), 1}, {Finger(SDL_FINGERMOTION, 40, 0.3f, 0.3f), 0},
        {Finger(SDL_FINGERUP, 40, 0.3f, 0.3f), 0},     {Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f), 0},
        {Finger(SDL_FINGERDOWN, 43, 0.5f, 0.5f), 2},   {Finger(SDL_FINGERUP, 41, 0.3f, 0.3f), 1},
    };
    WindowScaling scaling(1080, 1920, 1920, 1080);
    // One translator for all the steps, since what is tested is its memory of the fingers that are
    // down.
    SdlInputTranslator translator;
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        std::vector<InputEvent> out;
        translator.Translate(steps[i].event, scaling, kFittingWindow, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].pointer, steps[i].pointer);
    }
}

} // namespace
} // namespace platform::sdl
