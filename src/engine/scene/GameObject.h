#pragma once

#include "engine/scene/RectTransform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Engine;

// Whether a clone also copies the listeners that code added to the template's events at run time.
enum class CloneListeners { No, Yes };

// A node of the scene: a name, an own active flag, a parent, ordered children, a rectangle and owned
// components. Objects are made and destroyed through their Engine, which owns the scene's root objects;
// every other object is owned by its parent. Pointers to objects stay valid until the end of the frame
// in which the object is destroyed.
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& GetEngine() const { return *engine; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    // The object's path from its root, names joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    // Shows or hides the object; components are enabled or disabled as the hierarchy's activity changes,
    // and hiding stops the resumable tasks of every component below.
    void SetActive(bool active);

    GameObject* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    GameObject& Child(size_t i) const { return *children.at(i); }
    // The first direct child so named, or null.
    GameObject* FindChild(const std::string& childName) const;
    // Moves the object under `newParent` (null: to the scene's roots) as its last child. Its local placement
    // values (anchors, anchored position, size, scale) stay as they were.
    void SetParent(GameObject* newParent);
    void SetAsLastSibling();
    void SetSiblingIndex(size_t index);
    size_t SiblingIndex() const;

    RectTransform& Transform() { return rect; }
    const RectTransform& Transform() const { return rect; }

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T> T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    // This object's component, else the first in its descendants in depth-first order; inactive
    // descendants are searched only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* own = GetComponent<T>())
            return own;
        for (auto& child : children)
            if (includeInactive || child->activeSelf)
                if (auto* found = child->GetComponentInChildren<T>(includeInactive))
                    return found;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectComponents(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // True from Engine::Destroy until the object is freed at the end of the frame.
    bool IsDestroyed() const { return destroyed; }

private:
    friend class Engine;
    friend class SceneGraph;
    GameObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy();
    template <class T> void CollectComponents(std::vector<T*>& found, bool includeInactive) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
        for (auto& child : children)
            if (includeInactive || child->activeSelf)
                child->CollectComponents(found, includeInactive);
    }

    Engine* engine;
    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyed = false;
    GameObject* parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform rect{*this};
};

} // namespace engine
