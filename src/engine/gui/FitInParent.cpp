#include "engine/gui/FitInParent.h"

#include <algorithm>

namespace engine {

namespace {

// The largest scale of a span reaching `below` units down and `above` units up from its pivot at
// `pivot` that keeps it between `low` and `high`.
float ScaleWithin(float pivot, float below, float above, float low, float high) {
    float scale = 1;
    if (below > 0)
        scale = std::min(scale, (pivot - low) / below);
    if (above > 0)
        scale = std::min(scale, (high - pivot) / above);
    return scale;
}

} // namespace

void FitInParent::Fit() {
    RectTransform* parent = Transform().Parent();
    if (!parent)
        return;
    Rect own = Transform().GetRect();
    Rect room = parent->GetRect();
    Vec2 pivot = Transform().LocalPosition().XY();
    float scale = std::min(ScaleWithin(pivot.x, -own.x, own.Max().x, room.x + margin, room.Max().x - margin),
                           ScaleWithin(pivot.y, -own.y, own.Max().y, room.y + margin, room.Max().y - margin));
    scale = std::max(scale, 0.0f);
    Transform().SetLocalScale({scale, scale, Transform().LocalScale().z});
}

} // namespace engine
