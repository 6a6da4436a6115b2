#pragma once

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class CloneMap;
class DebugLog;
class TaskScheduler;

// The scene of one engine: its root objects, the life cycle of objects and components, clones and
// deferred destroys, and the ordered list of components the frame phases walk. A phase walks the list in
// place: a component registered or reordered meanwhile takes its place when the walk ends, so it is not
// called in the phase that added it, and a steady frame copies nothing.
class SceneGraph {
public:
    SceneGraph(Engine& engine, DebugLog& log, TaskScheduler& tasks);
    ~SceneGraph();

    GameObject& Create(std::string name, GameObject* parent);
    // Deep-copies the template with its children and components; references inside the template's subtree
    // point at the copies. The copy becomes the last child of `parent` (null: a root) with the template's
    // local placement, and starts its life cycle there.
    GameObject& Instantiate(const GameObject& original, GameObject* parent, CloneListeners listeners);
    // Marks the object for destruction at the end of the frame; from now on it is neither drawn nor hit.
    void Destroy(GameObject& object);
    // Frees the objects marked since the last call, after their OnDisable and OnDestroy.
    void FlushDestroys();
    // Destroys everything at once (the editor closes).
    void DestroyAll();

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots; }
    // Finds an active object by name, in depth-first order; `index` picks the k-th match.
    GameObject* FindActive(const std::string& name, size_t index = 0) const;
    // True when the object or one of its ancestors is marked for destruction.
    static bool IsGone(const GameObject& object);

    void CallFirstFrames();
    void CallFrames();
    void CallFixedSteps();
    void CallAfterFrames();
    void CallOverlays();
    void CallPause(bool paused);

    // Used by GameObject and Component.
    void Register(Component& component);
    void SetActive(GameObject& object, bool active);
    void Reparent(GameObject& object, GameObject* newParent);
    void SetComponentEnabled(Component& component, bool enabled);
    void Reorder(Component& component);
    // Runs OnCreate and OnEnable as far as the component's place in an active hierarchy calls for them.
    void Activate(Component& component);
    // Called for every component just before it is freed, so that nothing keeps a pointer to it.
    void AddDestroyListener(std::function<void(const Component*)> listener) {
        destroyListeners.push_back(std::move(listener));
    }

private:
    void Cascade(GameObject& object);
    void Deactivate(Component& component);
    template <class Call> void Guard(const char* hook, Component& component, const Call& call);
    // Calls visit(Component&) for each component of the ordered list, in order.
    template <class Visit> void Walk(const Visit& visit);
    template <class Hook> void ForEachStarted(const char* name, const Hook& hook);
    // Puts a component at its place in the ordered list by its execution order, after those of equal order.
    void Place(Component& component);
    std::unique_ptr<GameObject> Copy(const GameObject& original, CloneMap& map,
                                     std::vector<std::pair<const Component*, Component*>>& copies);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object, GameObject* parent);
    void CollectForDestroy(GameObject& object, std::vector<Component*>& out);

    Engine& engine;
    DebugLog& log;
    TaskScheduler& tasks;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> ordered;
    bool orderedHasGaps = false;
    int walks = 0;                           // phases walking `ordered` now
    std::vector<Component*> placesAfterWalk; // registered or reordered during a walk, in that order
    std::vector<GameObject*> pendingDestroys;
    std::vector<std::function<void(const Component*)>> destroyListeners;
};

} // namespace engine
