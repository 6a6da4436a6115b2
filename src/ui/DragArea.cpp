/*
 * Converts a screen point into fractions between the end insets and passes them to OnPointAt.
 */
#include "ui/DragArea.h"

#include <algorithm>

namespace ui {

void DragArea::PointAt(engine::Vec2 screenPoint) {
    if (!IsActiveAndEnabled())
        return;
    engine::Rect rect = Transform().GetRect();
    float width = rect.width - 2 * endInset, height = rect.height - 2 * endInset;
    // Insets that use up the rectangle leave no length to divide by.
    if (width <= 0 || height <= 0)
        return;
    engine::Vec2 local = Transform().ScreenToLocal(screenPoint);
    OnPointAt({std::clamp((local.x - rect.x - endInset) / width, 0.0f, 1.0f),
               std::clamp((local.y - rect.y - endInset) / height, 0.0f, 1.0f)});
}

} // namespace ui
