#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// A pointer event in screen pixels (origin top-left).
struct PointerEvent {
    int pointer = 0;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; // movement since the previous event of this press
};

// Components that take presses: the event system gives a press to the nearest one at or above the
// topmost raycast target under the pointer, and a click when the pointer is released over it without
// having started a drag.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // The press turned into a drag of something else, or its object went away: no click follows.
    virtual void OnPressCancelled() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

// Components that take drags (scroll views); they receive the pointer from the moment it has moved past
// the drag threshold until it is released, wherever it goes.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // A handle that follows the finger (a slider) drags from the first move instead of waiting for
    // the drag threshold, so it never lags behind the pointer.
    virtual bool DragsFromFirstMove() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// Components that keep the keyboard focus while selected (a text field): the event system tells the
// selected one when a press lands anywhere else.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Components that take the mouse wheel.
class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(const PointerEvent&, float amount) = 0;
};

} // namespace engine
