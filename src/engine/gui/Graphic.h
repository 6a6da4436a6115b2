#pragma once

#include "engine/gui/DrawList.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Where a graphic draws in the frame being built.
struct DrawContext {
    DrawList& list;
    RectInt clip;                         // screen pixels the graphic may touch
    RectTransform::ScreenMapping mapping; // its rectangle's space to screen pixels (y upward)
    float screenHeight = 0;

    // A rectangle of the graphic's own space in screen pixels, origin top-left.
    Rect ToScreen(const Rect& local) const;
};

// Base of what draws on a canvas: a colour, whether it catches the pointer, and the tint that a button's
// state transition lays over it.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { Assign(color, c); }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    Color StateTint() const { return stateTint; }
    void SetStateTint(Color tint) { Assign(stateTint, tint); }
    // The colour it is drawn with: its own colour times the state tint.
    Color DrawColor() const { return color * stateTint; }

    virtual void AppendDrawCommands(DrawContext& context) const = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    // Sets a value that changes the drawing, asking for a redraw when it differs.
    template <class Value> void Assign(Value& field, const Value& value) {
        if (field == value)
            return;
        field = value;
        RequestRedraw();
    }

    Color color = Color::White();
    bool raycastTarget = true;
    Color stateTint = Color::White();
};

} // namespace engine
