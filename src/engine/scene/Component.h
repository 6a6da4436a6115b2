#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class CloneMap;
class Engine;

// Base of everything attached to a scene object. The engine calls the hooks below in its frame order:
// OnCreate once when the object is first active in the hierarchy (or when cloned into an active place),
// OnEnable each time it becomes active and enabled, OnFirstFrame before its first OnFrame, then every
// frame OnFrame, OnFixedStep per 0.02 s step, OnAfterFrame after all OnFrame calls and OnOverlay after
// drawing; OnDisable when it stops being active and enabled, OnDestroy when its object is destroyed,
// OnPause when the app is paused or resumed. Hooks that throw are logged and the frame goes on.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    GameObject& Object() const { return *owner; }
    RectTransform& Transform() const { return owner->Transform(); }
    Engine& GetEngine() const { return owner->GetEngine(); }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

    // Starts a resumable task owned by this component: its first step runs now; it stops when the
    // object is deactivated or destroyed.
    void StartTask(Task task);
    void StopAllTasks();
    // Calls `action` after `delaySeconds` of engine time, also while the object is inactive (only tasks
    // stop with deactivation); destroying the object drops it. `name` is only for the log.
    void Invoke(std::string name, std::function<void()> action, double delaySeconds);
    // Writes one line to the debug log.
    void Log(std::string_view line) const;

    // Lower orders get their per-frame calls first; equal orders keep creation order.
    int ExecutionOrder() const { return executionOrder; }
    void SetExecutionOrder(int order);

    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a clone, points references into the template's subtree at the clone's counterparts.
    virtual void RemapReferences(const CloneMap&) {}
    // For clones that keep listeners: copies the listeners that code added to the template's events.
    virtual void CopyListenersFrom(const Component& /*original*/) {}

protected:
    Component() = default;
    // Copies what the scene sets (enabled, order); the copy starts its own life cycle.
    Component(const Component& other) : enabled(other.enabled), executionOrder(other.executionOrder) {}

    // Asks for the next frame to be drawn, when this component's object is shown. The engine's setters of
    // what is drawn call it themselves; a component calls it only for drawing it computes from state of
    // its own, which no setter reports (a caret that blinks with the time).
    void RequestRedraw() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterFrame() {}
    virtual void OnOverlay() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneGraph;

    GameObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool enabledCalled = false; // OnEnable ran and OnDisable has not yet
    int executionOrder = 0;
};

// Gives a component class its Clone by copy construction; `Base` is Component or a component base class.
template <class Derived, class Base = Component> class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    ComponentOf() = default;
    ComponentOf(const ComponentOf&) = default;
};

} // namespace engine
