/*
 * Turns one SDL event per call into at most one engine event, appended to the caller's list.
 * Pointer positions pass through the window scaling before they are stored, while key presses go
 * through a key lookup, a repeat filter and a modifier mapping. The list of touching fingers is
 * the only state kept between calls: a finger enters it when first seen and leaves when it lifts,
 * so events must be fed in the order they arrived.
 */
#include "platform/sdl/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>

namespace platform::sdl {

namespace {

using engine::InputEvent;
using engine::Key;

// Keys with neither a case nor an ASCII letter or digit code end as Key::Unknown, which Translate
// drops. Keypad digits are among them, since their SDL codes lie outside the SDLK_0 to SDLK_9
// range.
Key KeyFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // the device's back button
        return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: break;
    }
    // Letters and digits have their ASCII characters as key codes.
    if (code >= SDLK_a && code <= SDLK_z)
        return engine::KeyForCharacter(static_cast<char>(code));
    if (code >= SDLK_0 && code <= SDLK_9)
        return engine::KeyForCharacter(static_cast<char>(code));
    return Key::Unknown;
}

// Held-down editing keys repeat as a text field expects, and held arrows keep the focus moving; a held
// back button must not close screen after screen.
bool Repeats(Key key) {
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down: return true;
    default: return false;
    }
}

// The modifiers a shortcut reads; the command key of a Mac keyboard counts as ctrl.
engine::KeyModifiers ModifiersFor(Uint16 mod) {
    engine::KeyModifiers modifiers = engine::KeyModifiers::None;
    // Each KMOD mask covers the left and the right key, so one shared bit is enough.
    if (mod & KMOD_SHIFT)
        modifiers = modifiers | engine::KeyModifiers::Shift;
    if (mod & (KMOD_CTRL | KMOD_GUI))
        modifiers = modifiers | engine::KeyModifiers::Ctrl;
    return modifiers;
}

InputEvent PointerEvent(InputEvent::Type type, int pointer, engine::Vec2 position) {
    InputEvent event;
    event.type = type;
    event.pointer = pointer;
    event.position = position;
    return event;
}

} // namespace

// True means the event's type is handled here, even when nothing was appended, as for a dropped
// mouse copy or a filtered key repeat.
bool SdlInputTranslator::Translate(const SDL_Event& event, const WindowScaling& scaling, engine::Vec2 windowSize,
                                   std::vector<InputEvent>& out) {
    auto fromWindow = [&](float x, float y) { return scaling.ScreenPointAt({x, y}, windowSize.x, windowSize.y); };
    // SDL gives finger positions as fractions of the window: in a window 400 units wide, x = 0.25
    // becomes 100 before the scaling maps it to the screen.
    auto fromFraction = [&](float x, float y) { return fromWindow(x * windowSize.x, y * windowSize.y); };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // A touch also arrives as a finger event; its copy as a mouse event is dropped.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            return true;
        auto type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
        out.push_back(PointerEvent(type, 0, fromWindow(event.button.x, event.button.y)));
        return true;
    }
    case SDL_MOUSEMOTION:
        // Moves are passed on whether or not a button is held, so a PointerMove can come without a
        // PointerDown before it.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            out.push_back(PointerEvent(InputEvent::Type::PointerMove, 0, fromWindow(event.motion.x, event.motion.y)));
        return true;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        InputEvent wheel = PointerEvent(InputEvent::Type::Wheel, 0, fromWindow(event.wheel.mouseX, event.wheel.mouseY));
        // With flipped (natural) scrolling SDL reports the opposite sign, so -1.5 becomes 1.5
        // here. The precise value keeps fractions of a wheel step.
        wheel.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        out.push_back(wheel);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // The mouse's copy as a touch (when SDL is asked to make one) is dropped like the reverse.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return true;
        engine::Vec2 position = fromFraction(event.tfinger.x, event.tfinger.y);
        // Looked up before the finger is released below: in the reverse order a lifted finger
        // would be registered anew and keep its number occupied.
        int pointer = PointerForFinger(event.tfinger.fingerId);
        InputEvent::Type type = event.type == SDL_FINGERDOWN   ? InputEvent::Type::PointerDown
                                : event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                             : InputEvent::Type::PointerMove;
        out.push_back(PointerEvent(type, pointer, position));
        if (event.type == SDL_FINGERUP)
            ReleaseFinger(event.tfinger.fingerId);
        return true;
    }
    case SDL_KEYDOWN: {
        Key key = KeyFor(event.key.keysym.sym);
        // A held Return gives one KeyDown, from its first event, while a held Backspace gives one
        // for every repeat.
        if (key != Key::Unknown && (!event.key.repeat || Repeats(key))) {
            InputEvent pressed;
            pressed.type = InputEvent::Type::KeyDown;
            pressed.key = key;
            pressed.modifiers = ModifiersFor(event.key.keysym.mod);
            out.push_back(pressed);
        }
        return true;
    }
    // While text entry is on, typing a letter gives both a KeyDown and this event. The text is
    // UTF-8 and may hold several characters.
    case SDL_TEXTINPUT: {
        InputEvent typed;
        typed.type = InputEvent::Type::TextInput;
        typed.text = event.text.text;
        out.push_back(typed);
        return true;
    }
    default: return false;
    }
}

int SdlInputTranslator::PointerForFinger(int64_t fingerId) {
    auto known = std::find_if(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.id == fingerId; });
    if (known != fingers.end())
        return known->pointer;
    // Counts up from 0 past the numbers in use: if fingers hold 0, 1 and 2 and the one with 1
    // lifts, the next new finger gets 1 and the others keep theirs.
    int pointer = 0;
    while (std::any_of(fingers.begin(), fingers.end(), [&](const Finger& f) { return f.pointer == pointer; }))
        ++pointer;
    fingers.push_back({fingerId, pointer});
    return pointer;
}

// Frees the finger's pointer number for the next new touch; an id that is not in the list changes
// nothing.
void SdlInputTranslator::ReleaseFinger(int64_t fingerId) {
    std::erase_if(fingers, [&](const Finger& f) { return f.id == fingerId; });
}

} // namespace platform::sdl
