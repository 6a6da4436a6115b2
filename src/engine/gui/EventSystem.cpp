/*
 * Turns input events into calls on the components that handle presses, drags, wheel turns and
 * selection. Each event that needs a target raycasts the scene and walks up from the topmost hit,
 * and between events the state lives in `press`, `hovered` and `selected`. A press fixes its
 * targets at pointer down, and later moves and the release use those rather than what is under the
 * pointer. These are raw pointers, so the scene's destroy notice must reach Forget before a
 * component is gone.
 */
#include "engine/gui/EventSystem.h"

#include "engine/Engine.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/SceneRenderer.h"

#include <algorithm>

namespace engine {

namespace {
// A dynamic_cast of null gives null, so callers pass targets that may be empty and test only the
// result.
template <class Handler> Handler* As(Component* component) { return dynamic_cast<Handler*>(component); }
} // namespace

EventSystem::EventSystem(Engine& engine) : engine(engine) {
    engine.Scene().AddDestroyListener([this](const Component* component) { Forget(component); });
}

// At 160 dpi the density gives 8, so the floor of 10 pixels holds; at 400 dpi it gives 20.
float EventSystem::DragThreshold() const { return std::max(10.0f, engine.GetScreen().Dpi() / 20.0f); }

EventSystem::Targets EventSystem::TargetsAt(Vec2 point) const {
    Targets targets;
    RaycastAll(engine.Scene(), engine.GetScreen(), point, hits);
    if (hits.empty())
        return targets;
    // The three kinds are searched for separately and the nearest of each wins, so a button inside
    // a scrolling list can supply the press target while the list supplies the drag target. A
    // disabled handler is passed over and the search goes on upward.
    for (GameObject* object = &hits.front()->Object(); object; object = object->Parent())
        for (auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled())
                continue;
            if (!targets.press && As<PressHandler>(component.get()))
                targets.press = component.get();
            if (!targets.drag && As<DragHandler>(component.get()))
                targets.drag = component.get();
            if (!targets.wheel && As<WheelHandler>(component.get()))
                targets.wheel = component.get();
        }
    return targets;
}

Component* EventSystem::PressTargetAt(Vec2 point) const { return TargetsAt(point).press; }

void EventSystem::Guard(const char* what, const std::function<void()>& call) {
    try {
        // Only exceptions derived from std::exception stop here; anything else thrown passes on to
        // the caller of Handle.
        call();
    } catch (const std::exception& e) {
        engine.Log().Write(std::string(e.what()) + " (in " + what + ")");
    }
}

void EventSystem::Handle(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        Down(event);
        break;
    case InputEvent::Type::PointerMove:
        Move(event);
        break;
    case InputEvent::Type::PointerUp:
        Up(event);
        break;
    case InputEvent::Type::Wheel:
        Wheel(event);
        break;
    default:
        break;
    }
}

void EventSystem::Down(const InputEvent& event) {
    if (press)
        return; // one pointer at a time: a second finger does nothing while the first is down
    ++pressCount;
    Targets targets = TargetsAt(event.position);
    // The old selection hears OnDeselect before the new target hears OnPointerDown. Pressing the
    // selected component again leaves it selected.
    if (selected && selected != targets.press)
        SetSelected(nullptr);
    // Stored before the handler runs, so during OnPointerDown the pointer already counts as
    // captured and Forget can clear the targets. A press that hits nothing is stored too, which
    // keeps hovering off until release.
    press = Press{event.pointer, targets.press, targets.drag, event.position, event.position, false};
    if (auto* handler = As<PressHandler>(targets.press)) {
        PointerEvent data{event.pointer, event.position, event.position, {}};
        Guard("OnPointerDown", [&] { handler->OnPointerDown(data); });
    }
}

void EventSystem::Move(const InputEvent& event) {
    if (!press) {
        Hover(event.position);
        return;
    }
    if (event.pointer != press->pointer)
        return;
    // The delta is taken from the previous position, so it must be computed before `last` is
    // overwritten.
    PointerEvent data{event.pointer, event.position, press->start, event.position - press->last};
    press->last = event.position;
    auto* dragger = As<DragHandler>(press->dragTarget);
    // Measured in a straight line from the start: a pointer that wanders and comes back has not
    // passed the threshold.
    bool pastThreshold = (event.position - press->start).Length() >= DragThreshold();
    if (!press->dragging && dragger && (pastThreshold || dragger->DragsFromFirstMove())) {
        press->dragging = true;
        if (auto* pressed = As<PressHandler>(press->pressTarget))
            Guard("OnPressCancelled", [&] { pressed->OnPressCancelled(); });
        press->pressTarget = nullptr;
        // The target is read again because OnPressCancelled may have destroyed it, in which case
        // Forget has set it to null. The move that begins a drag also delivers OnDrag below, with
        // the same data.
        if (auto* drag = As<DragHandler>(press->dragTarget))
            Guard("OnBeginDrag", [&] { drag->OnBeginDrag(data); });
    }
    if (press && press->dragging)
        if (auto* drag = As<DragHandler>(press->dragTarget))
            Guard("OnDrag", [&] { drag->OnDrag(data); });
}

void EventSystem::Up(const InputEvent& event) {
    if (!press || event.pointer != press->pointer)
        return;
    Press ended = *press;
    // Cleared before any handler runs, so handlers see the pointer as released; the copy in
    // `ended` serves the rest of the method.
    press.reset();
    PointerEvent data{event.pointer, event.position, ended.start, event.position - ended.last};
    if (ended.dragging) {
        if (auto* drag = As<DragHandler>(ended.dragTarget))
            Guard("OnEndDrag", [&] { drag->OnEndDrag(data); });
        return;
    }
    auto* handler = As<PressHandler>(ended.pressTarget);
    if (!handler)
        return;
    Guard("OnPointerUp", [&] { handler->OnPointerUp(data); });
    // Raycast again after OnPointerUp, so that handler's changes to the scene count in deciding
    // the click.
    if (TargetsAt(event.position).press == ended.pressTarget)
        Guard("OnPointerClick", [&] { handler->OnPointerClick(data); });
}

void EventSystem::Wheel(const InputEvent& event) {
    if (auto* handler = As<WheelHandler>(TargetsAt(event.position).wheel)) {
        PointerEvent data{event.pointer, event.position, event.position, {}};
        Guard("OnWheel", [&] { handler->OnWheel(data, event.wheel); });
    }
}

void EventSystem::Hover(Vec2 point) {
    Component* now = TargetsAt(point).press;
    if (now == hovered)
        return;
    if (auto* old = As<PressHandler>(hovered))
        Guard("OnPointerExit", [&] { old->OnPointerExit(); });
    // Exit comes before enter. While a press lasts Hover is not called, so `hovered` changes only
    // at the first move after release.
    hovered = now;
    if (auto* entered = As<PressHandler>(hovered))
        Guard("OnPointerEnter", [&] { entered->OnPointerEnter(); });
}

void EventSystem::SetSelected(Component* component) {
    if (component == selected)
        return;
    Component* old = selected;
    // Changed before OnDeselect is sent, so a handler that asks for Selected() finds the new one
    // and does not try to deselect itself again.
    selected = component;
    if (auto* handler = As<SelectHandler>(old))
        Guard("OnDeselect", [&] { handler->OnDeselect(); });
}

void EventSystem::Forget(const Component* component) {
    if (hovered == component)
        hovered = nullptr;
    if (selected == component)
        selected = nullptr;
    // The press itself stays, so the pointer remains captured until release even when both targets
    // are gone; the remaining moves and the release then reach nobody.
    if (press) {
        if (press->pressTarget == component)
            press->pressTarget = nullptr;
        if (press->dragTarget == component)
            press->dragTarget = nullptr;
    }
}

} // namespace engine
