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

void FitInParent::FitHeight(const Rect& room) {
    // The tallest height that keeps the rectangle between the margins about its pivot.
    float pivot = Transform().LocalPosition().y;
    float fraction = Transform().Pivot().y;
    float below = pivot - (room.y + margin), above = room.Max().y - margin - pivot;
    float fits = fullHeight;
    if (fraction > 0)
        fits = std::min(fits, below / fraction);
    if (fraction < 1)
        fits = std::min(fits, above / (1 - fraction));
    float height = std::clamp(fits, std::min(minimumHeight, fullHeight), fullHeight);
    Vec2 size = Transform().SizeDelta();
    if (size.y != height)
        Transform().SetSizeDelta({size.x, height});
}

void FitInParent::Fit() {
    RectTransform* parent = Transform().Parent();
    if (!parent)
        return;
    Rect room = parent->GetRect();
    if (minimumHeight > 0)
        FitHeight(room);
    Rect own = Transform().GetRect();
    Vec2 pivot = Transform().LocalPosition().XY();
    float scale = std::min(ScaleWithin(pivot.x, -own.x, own.Max().x, room.x + margin, room.Max().x - margin),
                           ScaleWithin(pivot.y, -own.y, own.Max().y, room.y + margin, room.Max().y - margin));
    scale = std::max(scale, 0.0f);
    Transform().SetLocalScale({scale, scale, Transform().LocalScale().z});
}

} // namespace engine
