/*
 * Turns anchors, pivot, anchored position and size delta into rectangles and positions, and maps
 * them to the screen and back. Nothing derived is stored: each read climbs through the parents
 * again, so its cost grows with depth. Writes go through Assign, which asks for a redraw only when
 * a value really changes.
 */
#include "engine/scene/RectTransform.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

RectTransform* RectTransform::Parent() const {
    GameObject* parent = owner->Parent();
    return parent ? &parent->Transform() : nullptr;
}

void RectTransform::Changed() const {
    if (owner->ActiveInHierarchy())
        owner->GetEngine().RequestRedraw();
}

Rect RectTransform::ParentRect() const {
    RectTransform* parent = Parent();
    return parent ? parent->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // Anchors 0.2 and 0.6 with pivot 0.5 give the fraction 0.4; in a parent 100 wide whose minimum
    // x is -50, the reference x is -50 + 40 = -10.
    Vec2 anchorAtPivot = anchorMin + (anchorMax - anchorMin).Scale(pivot);
    return parentRect.Min() + parentRect.Size().Scale(anchorAtPivot);
}

Rect RectTransform::GetRect() const {
    Rect parentRect = ParentRect();
    // With a parent 800 wide, anchors 0 and 1 and a size delta of -20, the width is 780.
    Vec2 size = parentRect.Size().Scale(anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec3 RectTransform::LocalPosition() const { return {AnchorReference(ParentRect()) + anchoredPosition, localZ}; }

void RectTransform::SetLocalPosition(Vec3 p) {
    Assign(anchoredPosition, p.XY() - AnchorReference(ParentRect()));
    // z orders nothing in drawing.
    localZ = p.z;
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 change = v - OffsetMin();
    Assign(sizeDelta, sizeDelta - change);
    // Moving the position by the change times (1 - pivot) keeps the opposite corner still. With
    // pivot 0.5, size 100 and position 0, raising the minimum from -50 to -40 gives size 90 and
    // position 5, and the maximum stays 50.
    Assign(anchoredPosition, anchoredPosition + change.Scale(Vec2{1, 1} - pivot));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 change = v - OffsetMax();
    Assign(sizeDelta, sizeDelta + change);
    Assign(anchoredPosition, anchoredPosition + change.Scale(pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 parentSize = ParentRect().Size();
    Vec2 delta = sizeDelta;
    // Solves GetRect's size formula for the delta: 300 wide under an 800 wide parent with anchors
    // 0 and 1 needs -500.
    if (axis == Axis::Horizontal)
        delta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    else
        delta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    Assign(sizeDelta, delta);
}

void RectTransform::Stretch() {
    Assign(anchorMin, Vec2{0, 0});
    Assign(anchorMax, Vec2{1, 1});
    Assign(anchoredPosition, Vec2{0, 0});
    Assign(sizeDelta, Vec2{0, 0});
}

void RectTransform::CopyPlacementFrom(const RectTransform& other) {
    Assign(anchorMin, other.anchorMin);
    Assign(anchorMax, other.anchorMax);
    Assign(pivot, other.pivot);
    Assign(anchoredPosition, other.anchoredPosition);
    Assign(sizeDelta, other.sizeDelta);
    Assign(localScale, other.localScale);
    localZ = other.localZ;
}

RectTransform::ScreenMapping RectTransform::ToScreen() const {
    RectTransform* parent = Parent();
    Vec2 local = LocalPosition().XY();
    Vec2 scale = localScale.XY();
    if (!parent)
        return {scale, local};
    ScreenMapping above = parent->ToScreen();
    // Applies this object's mapping first, then its parent's: with a parent scale of 2 and offset
    // 10, a local position of 5 becomes offset 20, and the scales multiply.
    return {above.scale.Scale(scale), above.Apply(local)};
}

Rect RectTransform::ScreenRect() const {
    ScreenMapping map = ToScreen();
    Rect r = GetRect();
    Vec2 a = map.Apply(r.Min());
    Vec2 b = map.Apply(r.Max());
    float screenHeight = static_cast<float>(owner->GetEngine().GetScreen().Height());
    // A negative scale swaps the corners, hence min, max and abs. The larger y is the top edge:
    // 1000 on a screen 1080 high becomes 80 from the top.
    float left = std::min(a.x, b.x);
    float top = screenHeight - std::max(a.y, b.y);
    return {left, top, std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    ScreenMapping map = ToScreen();
    float screenHeight = static_cast<float>(owner->GetEngine().GetScreen().Height());
    Vec2 up{screenPoint.x, screenHeight - screenPoint.y};
    // A zero scale is replaced by 1 so that the division below stays defined.
    Vec2 scale{map.scale.x == 0 ? 1 : map.scale.x, map.scale.y == 0 ? 1 : map.scale.y};
    return {(up.x - map.offset.x) / scale.x, (up.y - map.offset.y) / scale.y};
}

} // namespace engine
