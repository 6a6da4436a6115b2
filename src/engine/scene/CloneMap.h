#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <type_traits>
#include <unordered_map>

namespace engine {

// While a template is cloned: every object and component of the template's subtree and its copy.
// Components remap their references with it; references that point outside the subtree stay as they are.
class CloneMap {
public:
    void Add(const GameObject* original, GameObject* copy) { objects[original] = copy; }
    void Add(const Component* original, Component* copy) { components[original] = copy; }

    GameObject* Map(GameObject* original) const {
        auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    }
    RectTransform* Map(RectTransform* original) const {
        return original ? &Map(&original->Object())->Transform() : nullptr;
    }
    template <class T>
        requires std::is_base_of_v<Component, T>
    T* Map(T* original) const {
        auto it = components.find(original);
        return it == components.end() ? original : static_cast<T*>(it->second);
    }
    template <class T> void Remap(T*& reference) const {
        if (reference)
            reference = Map(reference);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

} // namespace engine
