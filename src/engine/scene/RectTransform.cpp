#include "engine/scene/RectTransform.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::Parent() const {
    GameObject* parent = owner->Parent();
    return parent ? &parent->Transform() : nullptr;
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = Parent();
    return parent ? parent->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    Vec2 anchorAtPivot = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    return parentRect.Min() + parentRect.Size().Scale(anchorAtPivot);
}

Rect RectTransform::GetRect() const {
    Rect parentRect = ParentRect();
    Vec2 size = parentRect.Size().Scale(anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const { return {AnchorReference(ParentRect()) + anchoredPosition, localZ}; }

void RectTransform::SetLocalPosition(Vec3 p) {
    anchoredPosition = p.XY() - AnchorReference(ParentRect());
    localZ = p.z;
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 change = v - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change.Scale(Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 change = v - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change.Scale(pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parentSize = ParentRect().Size();
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    anchorMin = other.anchorMin;
    anchorMax = other.anchorMax;
    pivot = other.pivot;
    anchoredPosition = other.anchoredPosition;
    sizeDelta = other.sizeDelta;
    localScale = other.localScale;
    localZ = other.localZ;
}

RectTransform::ScreenMapping RectTransform::ToScreen() const {
    RectTransform* parent = Parent();
    Vec2 local = LocalPosition().XY();
    Vec2 scale = localScale.XY();
    if (!parent)
        return {scale, local};
    ScreenMapping above = parent->ToScreen();
    return {above.scale.Scale(scale), above.Apply(local)};
}

Rect RectTransform::ScreenRect() const {
    ScreenMapping map = ToScreen();
    Rect r = GetRect();
    Vec2 a = map.Apply(r.Min());
    Vec2 b = map.Apply(r.Max());
    float screenHeight = static_cast<float>(owner->GetEngine().GetScreen().Height());
    float left = std::min(a.x, b.x);
    float top = screenHeight - std::max(a.y, b.y);
    return {left, top, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    ScreenMapping map = ToScreen();
    float screenHeight = static_cast<float>(owner->GetEngine().GetScreen().Height());
    Vec2 up{screenPoint.x, screenHeight - screenPoint.y};
    Vec2 scale{map.scale.x == 0 ? 1 : map.scale.x, map.scale.y == 0 ? 1 : map.scale.y};
    return {(up.x - map.offset.x) / scale.x, (up.y - map.offset.y) / scale.y};
}

} // namespace engine
