#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vec2.h"

#include <string>

namespace engine {

// One event from the backend or the automation script. Pointer positions are screen pixels with the
// origin at the top-left corner. Touches and the mouse both press; pointer 0 is the mouse or first finger.
struct InputEvent {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel, // `wheel` holds the scroll amount, positive away from the user
        KeyDown,
        TextInput, // `text` holds UTF-8 typed text
        Resize,    // `size` holds the new screen size in pixels
        Expose,    // the display must show the frame again (uncovered, or its drawing was lost)
        Pause,
        Resume,
        Quit,
    };
    Type type = Type::PointerMove;
    int pointer = 0;
    Vec2 position;
    float wheel = 0;
    Key key = Key::Unknown;
    KeyModifiers modifiers = KeyModifiers::None; // held with a KeyDown's key
    std::string text;
    Vec2 size;

    static InputEvent Of(Type type) {
        InputEvent event;
        event.type = type;
        return event;
    }
    static InputEvent Pointer(Type type, Vec2 position, int pointer = 0) {
        InputEvent event = Of(type);
        event.position = position;
        event.pointer = pointer;
        return event;
    }
    static InputEvent KeyPress(Key key, KeyModifiers modifiers = KeyModifiers::None) {
        InputEvent event = Of(Type::KeyDown);
        event.key = key;
        event.modifiers = modifiers;
        return event;
    }
    static InputEvent Typed(std::string text) {
        InputEvent event = Of(Type::TextInput);
        event.text = std::move(text);
        return event;
    }
};

} // namespace engine
