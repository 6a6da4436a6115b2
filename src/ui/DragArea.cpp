#include "ui/DragArea.h"

#include <algorithm>

namespace ui {

void DragArea::PointAt(engine::Vec2 screenPoint) {
    if (!IsActiveAndEnabled())
        return;
    engine::Rect rect = Transform().GetRect();
    if (rect.width <= 0 || rect.height <= 0)
        return;
    engine::Vec2 local = Transform().ScreenToLocal(screenPoint);
    OnPointAt({std::clamp((local.x - rect.x) / rect.width, 0.0f, 1.0f),
               std::clamp((local.y - rect.y) / rect.height, 0.0f, 1.0f)});
}

} // namespace ui
