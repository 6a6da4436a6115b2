#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/PointerHandlers.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

namespace ui {

// Base of the colour picker's square and sliders: a press on its object's rectangle and every move of
// the finger after it, wherever the finger goes, report the point as fractions of the rectangle (0 to
// 1 from the bottom-left, clamped). It takes the pointer from the first move, so a handle never lags
// behind the finger and a drag that starts on it never scrolls what is around it. onReleased tells when
// the finger lifts, after a drag or a press alone. The object needs a raycast target graphic to be hit.
class DragArea : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    engine::Event<> onReleased;

    // Canvas units at each edge that already count as the edge: the fractions run from 0 to 1 inside
    // the rectangle shrunk by this much, so a finger near an end reaches the end value exactly.
    float endInset = 0;

    bool DragsFromFirstMove() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& event) override { PointAt(event.position); }
    void OnDrag(const engine::PointerEvent& event) override { PointAt(event.position); }
    void OnPointerUp(const engine::PointerEvent&) override { onReleased.Invoke(); }
    void OnEndDrag(const engine::PointerEvent&) override { onReleased.Invoke(); }

protected:
    DragArea() = default;
    DragArea(const DragArea&) = default;

    // The point in fractions of the rectangle; called on the press and on each move.
    virtual void OnPointAt(engine::Vec2 fractions) = 0;

private:
    void PointAt(engine::Vec2 screenPoint);
};

} // namespace ui
