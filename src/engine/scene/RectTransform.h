#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"

namespace engine {

class GameObject;

// The rectangle of a scene object, laid out relative to its parent's rectangle as common UI engines do:
// the anchors (fractions of the parent rectangle) give a reference area; the anchored position is the
// offset of the pivot from the anchors' reference point, and the size delta is what the rectangle adds to
// the anchors' span. Offsets are the corners' distances from the anchors. Everything derived (rectangle,
// local position, offsets) is a pure function of these values and the parent's rectangle, so reading it
// is always current. y grows upward. A setter that changes a value of a shown object asks the engine to
// draw the next frame.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : owner(&owner) {}

    GameObject& Object() const { return *owner; }
    RectTransform* Parent() const;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition; }
    Vec2 SizeDelta() const { return sizeDelta; }
    Vec3 LocalScale() const { return localScale; }
    void SetAnchorMin(Vec2 v) { Assign(anchorMin, v); }
    void SetAnchorMax(Vec2 v) { Assign(anchorMax, v); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Assign(anchorMin, min);
        Assign(anchorMax, max);
    }
    void SetPivot(Vec2 v) { Assign(pivot, v); }
    void SetAnchoredPosition(Vec2 v) { Assign(anchoredPosition, v); }
    void SetSizeDelta(Vec2 v) { Assign(sizeDelta, v); }
    void SetLocalScale(Vec3 v) { Assign(localScale, v); }

    // The rectangle in its own space: its minimum corner is -pivot x size, so the pivot is the origin.
    Rect GetRect() const;
    // The pivot's position in the parent's space (whose origin is the parent's pivot), and the kept z.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta.Scale(Vec2{1, 1} - pivot); }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    enum class Axis { Horizontal, Vertical };
    // Gives the rectangle this size along the axis, keeping anchors, pivot and anchored position.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors spanning the whole parent and zero offsets: the rectangle fills its parent.
    void Stretch();
    // Takes every placement value of another rectangle (a clone's copy of its template).
    void CopyPlacementFrom(const RectTransform& other);

    // Canvas space to screen: screen = scale * point + offset, in screen pixels with y growing upward
    // from the bottom edge. Objects outside a canvas map with scale 0.
    struct ScreenMapping {
        Vec2 scale;
        Vec2 offset;
        Vec2 Apply(Vec2 p) const { return p.Scale(scale) + offset; }
    };
    ScreenMapping ToScreen() const;
    // The rectangle in screen pixels, origin at the top-left corner of the screen, y downward.
    Rect ScreenRect() const;
    // Screen pixel (origin top-left) to this rectangle's own space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

private:
    template <class Value> void Assign(Value& field, Value value) {
        if (field == value)
            return;
        field = value;
        Changed();
    }
    // Asks for a redraw when the object is shown.
    void Changed() const;
    Rect ParentRect() const;
    // The anchors' reference point for the pivot, in the parent's space.
    Vec2 AnchorReference(const Rect& parentRect) const;

    GameObject* owner;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localScale{1, 1, 1};
    float localZ = 0;
};

} // namespace engine
