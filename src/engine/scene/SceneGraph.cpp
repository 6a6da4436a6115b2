/*
 * Owns the tree of scene objects and drives their components' life cycle. Creating, cloning and
 * reparenting all end in Adopt, whose Cascade recomputes the active flags and runs the hooks that
 * follow from them. The frame phases walk one list sorted by execution order, and changes to that
 * order wait until the outermost walk ends. Destroy only marks an object; FlushDestroys later runs
 * its last hooks, drops its tasks and list entries, and frees it.
 */
#include "engine/scene/SceneGraph.h"

#include "engine/Engine.h"
#include "engine/app/DebugLog.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>

namespace engine {

SceneGraph::SceneGraph(Engine& engine, DebugLog& log, TaskScheduler& tasks) : engine(engine), log(log), tasks(tasks) {}

// Hooks may still run here and the task scheduler is swept, so the engine, log and scheduler must
// outlive the scene.
SceneGraph::~SceneGraph() { DestroyAll(); }

GameObject& SceneGraph::Create(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(engine, std::move(name)));
    GameObject& ref = *object;
    Adopt(std::move(object), parent);
    return ref;
}

std::unique_ptr<GameObject> SceneGraph::Copy(const GameObject& original, CloneMap& map,
                                             std::vector<std::pair<const Component*, Component*>>& copies) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(engine, original.name));
    map.Add(&original, copy.get());
    copy->activeSelf = original.activeSelf;
    copy->rect.CopyPlacementFrom(original.rect);
    for (auto& component : original.components) {
        auto clone = component->Clone();
        map.Add(component.get(), clone.get());
        copies.emplace_back(component.get(), clone.get());
        // The owner is set directly instead of through Attach, so no hook runs while the tree is
        // half copied.
        clone->owner = copy.get();
        copy->components.push_back(std::move(clone));
    }
    for (auto& child : original.children) {
        auto childCopy = Copy(*child, map, copies);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

GameObject& SceneGraph::Instantiate(const GameObject& original, GameObject* parent, CloneListeners listeners) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> copies;
    auto copy = Copy(original, map, copies);
    // A second pass, because a reference may point at an object copied later; by now the map holds
    // the whole subtree. Hooks wait for Adopt, so OnCreate sees remapped references. The copies
    // are in depth-first order, a parent's components before its children's, and register in that
    // order.
    for (auto& [source, clone] : copies) {
        clone->RemapReferences(map);
        if (listeners == CloneListeners::Yes)
            clone->CopyListenersFrom(*source);
        Register(*clone);
    }
    GameObject& ref = *copy;
    Adopt(std::move(copy), parent);
    return ref;
}

void SceneGraph::Adopt(std::unique_ptr<GameObject> object, GameObject* parent) {
    GameObject& ref = *object;
    ref.parent = parent;
    if (parent)
        parent->children.push_back(std::move(object));
    else
        roots.push_back(std::move(object));
    // The object is linked to its parent first, since Cascade reads the parent's flag.
    Cascade(ref);
    if (ref.activeInHierarchy)
        engine.RequestRedraw();
}

// Leaves activeInHierarchy as it was, so that the Cascade in a following Adopt compares the old
// state with the new: a move between two active parents runs neither OnDisable nor OnEnable.
std::unique_ptr<GameObject> SceneGraph::Detach(GameObject& object) {
    auto& siblings = object.parent ? object.parent->children : roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    auto owned = std::move(*it);
    siblings.erase(it);
    object.parent = nullptr;
    return owned;
}

void SceneGraph::Reparent(GameObject& object, GameObject* newParent) {
    // Checked before anything moves, so a throw leaves the tree unchanged. A null parent ends the
    // loop at once.
    for (GameObject* p = newParent; p; p = p->parent)
        if (p == &object)
            throw std::logic_error("an object cannot become a child of itself or of its descendants");
    // Asked for while the object still counts as shown; Adopt asks only if it is active in its new
    // place.
    if (object.activeInHierarchy)
        engine.RequestRedraw();
    Adopt(Detach(object), newParent);
}

void SceneGraph::SetActive(GameObject& object, bool active) {
    if (object.activeSelf == active)
        return;
    bool wasShown = object.activeInHierarchy;
    object.activeSelf = active;
    Cascade(object);
    if (object.activeInHierarchy != wasShown)
        engine.RequestRedraw();
}

// Brings the active-in-hierarchy flags of the subtree up to date and runs the hooks that the changes call for.
void SceneGraph::Cascade(GameObject& object) {
    bool nowActive = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    if (nowActive != object.activeInHierarchy) {
        object.activeInHierarchy = nowActive;
        // By index, because a hook may add components and grow the vector. Attach has already
        // activated such a newcomer, and the flags in Activate make the second call do nothing.
        for (size_t i = 0; i < object.components.size(); ++i) {
            Component& component = *object.components[i];
            if (nowActive)
                Activate(component);
            else
                Deactivate(component);
        }
    }
    for (size_t i = 0; i < object.children.size(); ++i)
        Cascade(*object.children[i]);
}

void SceneGraph::Activate(Component& component) {
    if (!component.owner->activeInHierarchy)
        return;
    if (!component.created) {
        // Set before the hook, so neither a nested call nor a throw makes OnCreate run twice. It
        // runs for a disabled component too; only OnEnable depends on enabled.
        component.created = true;
        Guard("OnCreate", component, [&] { component.OnCreate(); });
    }
    // The owner's flag is read again because OnCreate may have hidden the object.
    if (component.enabled && !component.enabledCalled && component.owner->activeInHierarchy) {
        component.enabledCalled = true;
        Guard("OnEnable", component, [&] { component.OnEnable(); });
    }
}

void SceneGraph::Deactivate(Component& component) {
    if (component.enabledCalled) {
        component.enabledCalled = false;
        Guard("OnDisable", component, [&] { component.OnDisable(); });
    }
    // Disabling a component on an active object leaves its tasks running; they stop only when the
    // object itself is inactive.
    if (!component.owner->activeInHierarchy)
        tasks.StopTasksOf(&component);
}

void SceneGraph::SetComponentEnabled(Component& component, bool enabled) {
    if (component.enabled == enabled)
        return;
    // The flag changes even while the object is inactive; Activate then returns early, and the
    // Cascade that shows the object later runs OnEnable.
    component.enabled = enabled;
    if (component.owner->activeInHierarchy)
        engine.RequestRedraw();
    if (enabled)
        Activate(component);
    else
        Deactivate(component);
}

void SceneGraph::Place(Component& component) {
    // upper_bound finds the first higher order, so equal orders keep their order of arrival:
    // placing 0 into 0, 0, 10 gives index 2.
    auto at = std::upper_bound(ordered.begin(), ordered.end(), component.executionOrder,
                               [](int order, Component* c) { return c && order < c->executionOrder; });
    ordered.insert(at, &component);
}

void SceneGraph::Register(Component& component) {
    // Inserting during a walk would shift the entries behind the new one, and the walk could visit
    // a component twice.
    if (walks > 0)
        placesAfterWalk.push_back(&component);
    else
        Place(component);
}

void SceneGraph::Reorder(Component& component) {
    if (walks > 0) {
        placesAfterWalk.push_back(&component);
        return;
    }
    std::erase(ordered, &component);
    Place(component);
}

template <class Visit> void SceneGraph::Walk(const Visit& visit) {
    ++walks;
    // By index, up to the size the walk began with: nothing is inserted or removed meanwhile.
    for (size_t i = 0, count = ordered.size(); i < count; ++i)
        if (Component* component = ordered[i])
            visit(*component);
    // Walks can nest, so only the outermost one applies the waiting placements.
    if (--walks > 0 || placesAfterWalk.empty())
        return;
    for (Component* component : placesAfterWalk) {
        // Erasing first leaves one entry for a component that was already listed or was queued
        // more than once.
        std::erase(ordered, component);
        Place(*component);
    }
    placesAfterWalk.clear();
}

// Catches what derives from std::exception and logs it with the hook's name and the object's path,
// so the components after this one still get their call.
template <class Call> void SceneGraph::Guard(const char* hook, Component& component, const Call& call) {
    try {
        call();
    } catch (const std::exception& e) {
        log.Write(std::string(e.what()) + " (in " + hook + " of " + component.owner->Path() + ")");
    }
}

// Only the object passed to Destroy carries the mark, so its descendants are recognised by
// climbing to it.
bool SceneGraph::IsGone(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent)
        if (o->destroyed)
            return true;
    return false;
}

template <class Hook> void SceneGraph::ForEachStarted(const char* name, const Hook& hook) {
    Walk([&](Component& component) {
        // Tested when each component's turn comes, so one that an earlier hook in the same phase
        // disabled or destroyed is skipped.
        if (component.started && component.IsActiveAndEnabled() && !IsGone(*component.owner))
            Guard(name, component, [&] { hook(component); });
    });
}

void SceneGraph::CallFirstFrames() {
    Walk([&](Component& component) {
        if (!component.started && component.IsActiveAndEnabled() && !IsGone(*component.owner)) {
            // Nothing here resets this flag, so OnFirstFrame runs once even if it throws or the
            // component is disabled and enabled again. CallFirstFrames must come before the other
            // phases, which skip components not yet started.
            component.started = true;
            Guard("OnFirstFrame", component, [&] { component.OnFirstFrame(); });
        }
    });
}

void SceneGraph::CallFrames() {
    ForEachStarted("OnFrame", [](Component& c) { c.OnFrame(); });
}
void SceneGraph::CallFixedSteps() {
    ForEachStarted("OnFixedStep", [](Component& c) { c.OnFixedStep(); });
}
void SceneGraph::CallAfterFrames() {
    ForEachStarted("OnAfterFrame", [](Component& c) { c.OnAfterFrame(); });
}
void SceneGraph::CallOverlays() {
    ForEachStarted("OnOverlay", [](Component& c) { c.OnOverlay(); });
}

void SceneGraph::CallPause(bool paused) {
    Walk([&](Component& component) {
        // Unlike the frame phases, this also reaches disabled and inactive components, as long as
        // OnCreate has run.
        if (component.created && !IsGone(*component.owner))
            Guard("OnPause", component, [&] { component.OnPause(paused); });
    });
}

void SceneGraph::Destroy(GameObject& object) {
    // A second call does nothing, so an object is queued once.
    if (object.destroyed)
        return;
    object.destroyed = true;
    if (object.activeInHierarchy)
        engine.RequestRedraw();
    pendingDestroys.push_back(&object);
}

void SceneGraph::CollectForDestroy(GameObject& object, std::vector<Component*>& out) {
    for (auto& component : object.components)
        out.push_back(component.get());
    for (auto& child : object.children)
        CollectForDestroy(*child, out);
}

void SceneGraph::FlushDestroys() {
    while (!pendingDestroys.empty()) {
        std::vector<GameObject*> batch;
        // Hooks run below may call Destroy, which appends to pendingDestroys; the swap keeps the
        // loop on its own vector, and the outer loop takes up what was added.
        batch.swap(pendingDestroys);
        // A marked object inside another marked object goes with its ancestor.
        std::erase_if(batch, [](GameObject* o) { return o->parent && IsGone(*o->parent); });
        for (GameObject* object : batch) {
            std::vector<Component*> components;
            CollectForDestroy(*object, components);
            // Every component of the subtree gets its hooks before the object is freed, so
            // OnDestroy can still reach its siblings and children. OnDisable and OnDestroy run
            // only where OnEnable and OnCreate ran before.
            for (Component* component : components) {
                if (component->enabledCalled) {
                    component->enabledCalled = false;
                    Guard("OnDisable", *component, [&] { component->OnDisable(); });
                }
                if (component->created)
                    Guard("OnDestroy", *component, [&] { component->OnDestroy(); });
                tasks.ForgetOwner(component);
                for (auto& listener : destroyListeners)
                    listener(component);
                // Nulled instead of erased, so the list keeps its length while hooks run; the gaps
                // are closed together after the last batch.
                std::replace(ordered.begin(), ordered.end(), component, static_cast<Component*>(nullptr));
                orderedHasGaps = true;
            }
            tasks.Sweep(); // the stopped coroutines may refer to their components: free them first
            auto owned = Detach(*object);
            owned.reset();
        }
    }
    if (orderedHasGaps) {
        std::erase(ordered, nullptr);
        orderedHasGaps = false;
    }
    tasks.Sweep();
}

void SceneGraph::DestroyAll() {
    FlushDestroys();
    while (!roots.empty()) {
        // Destroy only marks, so the roots do not change under this loop. The outer loop repeats
        // for roots that hooks create during the flush.
        for (auto& root : roots)
            Destroy(*root);
        FlushDestroys();
    }
}

GameObject* SceneGraph::FindActive(const std::string& name, size_t index) const {
    // The count runs on across all roots: for index 1, the first match compares 0 and is passed
    // over, though its children are still searched, and the second compares 1 and is returned. An
    // inactive or marked object hides its whole subtree from the search.
    size_t seen = 0;
    std::function<GameObject*(GameObject&)> visit = [&](GameObject& o) -> GameObject* {
        if (!o.activeInHierarchy || IsGone(o))
            return nullptr;
        if (o.name == name && seen++ == index)
            return &o;
        for (auto& child : o.children)
            if (GameObject* found = visit(*child))
                return found;
        return nullptr;
    };
    for (auto& root : roots)
        if (GameObject* found = visit(*root))
            return found;
    return nullptr;
}

} // namespace engine
