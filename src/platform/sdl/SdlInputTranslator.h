#pragma once

#include "engine/input/InputEvent.h"
#include "platform/sdl/WindowScaling.h"

#include <cstdint>
#include <vector>

union SDL_Event;

namespace platform::sdl {

// Turns SDL's input events (mouse, touch, wheel, keys, typed text) into the engine's, with positions in
// screen pixels. The mouse and the first finger are pointer 0; further fingers take the lowest free
// pointer number while they touch. SdlDisplay owns one and feeds it the events it does not handle itself.
class SdlInputTranslator {
public:
    // Appends the engine events for `event`; `scaling` and the window's size (window units) place points.
    // Returns false when `event` is not an input event.
    bool Translate(const SDL_Event& event, const WindowScaling& scaling, engine::Vec2 windowSize,
                   std::vector<engine::InputEvent>& out);

private:
    struct Finger {
        int64_t id;
        int pointer;
    };
    // The pointer number of a finger; a new finger takes the lowest free one.
    int PointerForFinger(int64_t fingerId);
    void ReleaseFinger(int64_t fingerId);

    std::vector<Finger> fingers;
};

} // namespace platform::sdl
