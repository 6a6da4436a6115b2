#pragma once

#include "engine/math/Color.h"
#include "engine/tasks/Task.h"

namespace ui {

// What the palette tab asks of the colour-picker control: set its colour, which also raises its
// colour-changed event, and run the palette's delayed first colour on the control, so that hiding the
// control stops it. The scene hands the palette tabs the control through this.
class ColorPickerTarget {
public:
    virtual ~ColorPickerTarget() = default;
    virtual void SetColor(engine::Color color) = 0;
    virtual void StartTask(engine::Task task) = 0;
};

} // namespace ui
