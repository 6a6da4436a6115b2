#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/PointerHandlers.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// A scroll view: dragging moves its content inside the viewport (which should carry a RectMask), with
// inertia after release and elastic ends that spring back. onValueChanged reports the normalised
// position (0 to 1 per axis, y = 1 at the top) in every frame in which the content moved, whatever moved
// it.
class ScrollRect : public ComponentOf<ScrollRect>, public DragHandler, public WheelHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // null: the scroll view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float wheelSensitivity = 60;
    Event<Vec2> onValueChanged;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }
    // Moves the content the least distance that shows `target`, a rectangle inside it, within the
    // viewport (its start first, when it is larger), along the axes the view scrolls; stops any movement.
    void ScrollIntoView(const RectTransform& target);
    // The scroll view whose content holds `object`, nearest first; null when none does.
    static ScrollRect* Holding(const GameObject& object);
    bool IsDragging() const { return dragging; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event, float amount) override;

    void RemapReferences(const CloneMap& map) override;
    void CopyListenersFrom(const Component& original) override;

protected:
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    RectTransform& View() const;
    void UpdateBounds();
    // How far the content must move to come back inside its bounds after moving by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);

    Rect viewBounds;
    Rect contentBounds;
    Vec2 velocity;
    bool dragging = false;
    bool wheeling = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 previousPosition;
    Rect previousViewBounds;
    Rect previousContentBounds;
    bool hasPrevious = false;
};

} // namespace engine
