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
        Wheel,      // `wheel` holds the scroll amount, positive away from the user
        KeyDown,
        TextInput,  // `text` holds UTF-8 typed text
        Resize,     // `size` holds the new screen size in pixels
        Pause,
        Resume,
        Quit,
    };
    Type type = Type::PointerMove;
    int pointer = 0;
    Vec2 position;
    float wheel = 0;
    Key key = Key::Unknown;
    std::string text;
    Vec2 size;
};

} // namespace engine
