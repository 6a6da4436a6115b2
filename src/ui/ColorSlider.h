#pragma once

#include "engine/gui/Event.h"
#include "ui/DragArea.h"

namespace ui {

// A slider of the colour picker: a value from 0 at the left (or bottom) to 1 at the right (or top)
// that a press or a drag along its rectangle sets, with a handle that stands at the value. With whole
// steps the value snaps to multiples of 1 / steps (255 for a channel of 8 bits). onValueChanged
// follows every change a finger makes; SetValue does not report. The picker owns the drawing of its
// track; the handle is a child object whose anchors the slider moves.
class ColorSlider : public engine::ComponentOf<ColorSlider, DragArea> {
public:
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    int wholeSteps = 0; // 0: continuous
    engine::RectTransform* handle = nullptr;
    engine::Event<float> onValueChanged;

    float Value() const { return value; }
    // Sets the value (clamped, snapped to the steps) and moves the handle, without reporting it.
    void SetValue(float newValue);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnPointAt(engine::Vec2 fractions) override;

private:
    float Snapped(float raw) const;
    void PlaceHandle();

    float value = 0;
};

} // namespace ui
