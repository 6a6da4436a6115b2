/*
 * Passes a component's requests on to the engine's scene, tasks and log. Tasks and delayed actions
 * are started with the component as their owner, which is how StopAllTasks finds them. Without an
 * owner, SetEnabled and SetExecutionOrder only store the value.
 */
#include "engine/scene/Component.h"

#include "engine/Engine.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (owner)
        GetEngine().Scene().SetComponentEnabled(*this, value);
    else
        enabled = value;
}

void Component::StartTask(Task task) { GetEngine().Tasks().Start(this, std::move(task)); }

void Component::StopAllTasks() { GetEngine().Tasks().StopTasksOf(this); }

void Component::Invoke(std::string name, std::function<void()> action, double delaySeconds) {
    GetEngine().Tasks().Delay(this, std::move(name), delaySeconds, std::move(action));
}

void Component::RequestRedraw() const {
    if (owner && owner->ActiveInHierarchy())
        GetEngine().RequestRedraw();
}

void Component::Log(std::string_view line) const { GetEngine().Log().Write(line); }

void Component::SetExecutionOrder(int order) {
    // Stored first, because Reorder is given the component but not the new number.
    executionOrder = order;
    if (owner)
        GetEngine().Scene().Reorder(*this);
}

} // namespace engine
