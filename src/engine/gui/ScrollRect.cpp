/*
 * Moves a content rectangle behind a viewport from drags, the wheel, direct calls and leftover
 * speed. Input handlers set the content's position at once, while OnAfterFrame springs it back or
 * lets it coast, measures the drag speed and reports changes. They share viewBounds and
 * contentBounds, both in the viewport's space, which UpdateBounds must refresh before
 * CalculateOffset or the normalised position is worked out. Positions are written through
 * SetContentPosition, which needs a content and keeps locked axes still.
 */
#include "engine/gui/ScrollRect.h"

#include "engine/Engine.h"
#include "engine/scene/CloneMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// How far an over-stretched content follows the pointer: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view has no size to scale the pull by, and the division below would fail.
    if (viewSize <= 0)
        return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result nears viewSize but never reaches it: 100 units of stretch in a 500 unit view give
    // (1 - 1 / 1.11) * 500, about 49.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // Keeps omega finite when the elasticity is set to zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    target = current - change;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step has passed the target, from either side: the value then lands on it and
    // the speed becomes zero, so the spring does not swing back.
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        speed = dt > 0 ? (output - originalTarget) / dt : 0;
    }
    return output;
}

float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Returns a reference, so that the loops over both axes can write to one component.
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

RectTransform& ScrollRect::View() const { return viewport ? *viewport : Transform(); }

void ScrollRect::UpdateBounds() {
    RectTransform& view = View();
    viewBounds = view.GetRect();
    if (!content) {
        contentBounds = {};
        return;
    }
    // The content's rectangle in the viewport's space.
    auto viewMap = view.ToScreen();
    auto contentMap = content->ToScreen();
    Rect own = content->GetRect();
    // Goes from the content's space through the screen to the viewport's, so the two need not
    // share a parent. A scale of zero is replaced by 1 to avoid dividing by it.
    auto toView = [&](Vec2 p) {
        Vec2 screen = contentMap.Apply(p);
        return Vec2{(screen.x - viewMap.offset.x) / (viewMap.scale.x == 0 ? 1 : viewMap.scale.x),
                    (screen.y - viewMap.offset.y) / (viewMap.scale.y == 0 ? 1 : viewMap.scale.y)};
    };
    Vec2 a = toView(own.Min());
    Vec2 b = toView(own.Max());
    // A negative scale swaps the corners, so the minimum and the size are taken without relying on
    // their order.
    Vec2 min{std::min(a.x, b.x), std::min(a.y, b.y)};
    Vec2 size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
    // A content smaller than the view behaves as if it filled the view, kept at its pivot.
    Vec2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = Along(viewBounds.Size(), axis) - Along(size, axis);
        if (excess > 0) {
            // The pivot shares out the padding: a content 200 high in a view of 500 has an excess
            // of 300, and with pivot y = 1 all of it goes below, so the content rests at the top.
            At(min, axis) -= excess * Along(pivot, axis);
            At(size, axis) = Along(viewBounds.Size(), axis);
        }
    }
    contentBounds = {min.x, min.y, size.x, size.y};
}

// The bounds are at least as large as the view, so a gap can open at one end only. With a view
// from 0 to 500 and a content from 0 to 800, a delta of 30 leaves a gap of 30 at the left and
// gives -30. Gaps within 0.001 are ignored, so rounding does not start a movement.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movement == Movement::Unrestricted)
        return offset;
    Vec2 min = contentBounds.Min() + delta;
    Vec2 max = contentBounds.Max() + delta;
    if (horizontal) {
        float minOffset = viewBounds.Min().x - min.x;
        float maxOffset = viewBounds.Max().x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewBounds.Min().y - min.y;
        float maxOffset = viewBounds.Max().y - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

ScrollRect* ScrollRect::Holding(const GameObject& object) {
    // Being below a scroll view is not enough: the object must be its content or lie under it. For
    // something beside the content, the search goes on to the scroll views further out.
    for (const GameObject* holder = object.Parent(); holder; holder = holder->Parent())
        if (auto* scroll = holder->GetComponent<ScrollRect>(); scroll && scroll->content)
            for (const GameObject* o = &object; o; o = o->Parent())
                if (o == &scroll->content->Object())
                    return scroll;
    return nullptr;
}

void ScrollRect::ScrollIntoView(const RectTransform& target) {
    if (!content || !content->Parent())
        return;
    // How far the target must move, in screen pixels, to lie within the view along one axis.
    auto shift = [](float start, float length, float viewStart, float viewLength) {
        if (start < viewStart)
            return viewStart - start;
        float overrun = start + length - (viewStart + viewLength);
        // Moves back by the overrun, but never so far that the start leaves the view. In a view
        // from 0 to 500, a target at 450 of length 100 moves by -50; one at 100 of length 700
        // moves by -100, not -300.
        return overrun > 0 ? std::max(-overrun, viewStart - start) : 0.0f;
    };
    Rect view = View().ScreenRect(), shown = target.ScreenRect();
    // The anchored position is in the parent's units, so pixels are divided by the parent's scale:
    // at scale 2, 50 pixels are 25 units.
    Vec2 scale = content->Parent()->ToScreen().scale;
    if (scale.x == 0 || scale.y == 0)
        return;
    float dx = horizontal ? shift(shown.x, shown.width, view.x, view.width) : 0;
    float dy = vertical ? shift(shown.y, shown.height, view.y, view.height) : 0;
    // Speed left from a drag would carry the target away again in the next OnAfterFrame.
    StopMovement();
    // Screen y grows downward, the content's upward.
    SetContentPosition(content->AnchoredPosition() + Vec2{dx / scale.x, -dy / scale.y});
}

void ScrollRect::SetContentPosition(Vec2 position) {
    Vec2 current = content->AnchoredPosition();
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    // The bounds follow the move at once, so a later step in the same frame does not work with the
    // old ones.
    UpdateBounds();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content || !IsActiveAndEnabled())
        return;
    UpdateBounds();
    // Both starting points are kept because OnDrag works from the whole movement since here, not
    // from event deltas. The content thus meets the pointer again when it returns from beyond an
    // edge.
    pointerStart = View().ScreenToLocal(event.position);
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging || !content || !IsActiveAndEnabled())
        return;
    UpdateBounds();
    Vec2 pointerDelta = View().ScreenToLocal(event.position) - pointerStart;
    Vec2 position = contentStart + pointerDelta;
    // The bounds describe where the content is now, so the offset is asked for the step from
    // there, not for the whole drag.
    Vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    // The offset has just put the content at the edge; this lets it out again by the damped
    // amount. Dragged 100 past the edge of a 500 unit view, it stands about 49.5 past it.
    if (movement == Movement::Elastic) {
        if (offset.x != 0)
            position.x -= RubberDelta(offset.x, viewBounds.width);
        if (offset.y != 0)
            position.y -= RubberDelta(offset.y, viewBounds.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollRect::OnWheel(const PointerEvent&, float amount) {
    if (!content || !IsActiveAndEnabled())
        return;
    UpdateBounds();
    Vec2 position = content->AnchoredPosition();
    // Turning the wheel away from the user shows what is above: the content moves down.
    if (vertical)
        position.y -= amount * wheelSensitivity;
    else
        position.x += amount * wheelSensitivity;
    // Only a clamped view stops at the edge here; an elastic one may pass it and is brought back
    // by OnAfterFrame.
    if (movement == Movement::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    wheeling = true;
    SetContentPosition(position);
}

void ScrollRect::OnDisable() {
    // Drag events that still arrive are ignored until a new OnBeginDrag, even if the view is
    // enabled again meanwhile.
    dragging = false;
    velocity = {};
}

void ScrollRect::OnAfterFrame() {
    if (!content)
        return;
    UpdateBounds();
    float dt = GetEngine().GetTime().DeltaTime();
    Vec2 offset = CalculateOffset({});
    // While dragging, the pointer alone places the content, so neither spring nor inertia may move
    // it.
    if (!dragging && (offset != Vec2{} || velocity != Vec2{}) && dt > 0) {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = At(velocity, axis);
            if (movement == Movement::Elastic && Along(offset, axis) != 0) {
                float current = Along(content->AnchoredPosition(), axis);
                // The spring is three times slower in a frame with a wheel turn, so that it works
                // less against the wheel.
                float smoothTime = wheeling ? elasticity * 3 : elasticity;
                At(position, axis) = SmoothDamp(current, current + Along(offset, axis), speed, smoothTime, dt);
                if (std::abs(speed) < 1)
                    speed = 0;
            } else if (inertia) {
                // The rate is what remains of the speed after one second, whatever the frame rate:
                // with 0.135, a speed of 1000 falls to 135 in a second. Below 1 unit per second it
                // stops.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1)
                    speed = 0;
                At(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movement == Movement::Clamped) {
            offset = CalculateOffset(position - content->AnchoredPosition());
            position += offset;
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        Vec2 newVelocity = (content->AnchoredPosition() - previousPosition) / dt;
        // Blends over several frames, so one jerky move does not decide the speed at release, and
        // holding still before release lets it fade. A frame of 1/60 s counts for a sixth; from
        // 0.1 s on, the new speed replaces the old.
        velocity = Vec2::Lerp(velocity, newVelocity, std::min(1.0f, dt * 10));
    }
    // A resized view or content counts as a change too, and the first frame with a content always
    // reports.
    if (!hasPrevious || !(viewBounds == previousViewBounds) || !(contentBounds == previousContentBounds) ||
        content->AnchoredPosition() != previousPosition) {
        // Stored before the listeners run, so a move made by a listener is noticed and reported in
        // the next frame.
        previousViewBounds = viewBounds;
        previousContentBounds = contentBounds;
        previousPosition = content->AnchoredPosition();
        hasPrevious = true;
        onValueChanged.Invoke(NormalizedPosition());
    }
    wheeling = false;
}

// Uses the bounds as last updated. With 300 units hidden and the content starting 120 before the
// view, the result is 0.4. A content that fits has nothing hidden to divide by and gives 0 or 1.
Vec2 ScrollRect::NormalizedPosition() const {
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = Along(contentBounds.Size(), axis);
        float viewSize = Along(viewBounds.Size(), axis);
        float contentMin = Along(contentBounds.Min(), axis);
        float viewMin = Along(viewBounds.Min(), axis);
        if (contentSize <= viewSize)
            At(result, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        else
            At(result, axis) = (viewMin - contentMin) / (contentSize - viewSize);
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 normalized) {
    if (!content)
        return;
    UpdateBounds();
    Vec2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = Along(contentBounds.Size(), axis) - Along(viewBounds.Size(), axis);
        // The inverse of NormalizedPosition: with 300 hidden, 0.25 wants the content to start 75
        // before the view, so one starting 120 before it moves by 45. Values outside 0 to 1 are
        // not limited here.
        float wantedMin = Along(viewBounds.Min(), axis) - Along(normalized, axis) * hidden;
        At(position, axis) += wantedMin - Along(contentBounds.Min(), axis);
    }
    SetContentPosition(position);
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

void ScrollRect::CopyListenersFrom(const Component& original) {
    // An original of another type leaves the listeners as they are.
    if (auto* scroll = dynamic_cast<const ScrollRect*>(&original))
        onValueChanged.CopyListenersFrom(scroll->onValueChanged);
}

} // namespace engine
