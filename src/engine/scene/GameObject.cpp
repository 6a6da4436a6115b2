/*
 * Keeps a scene node's place among its siblings, tears it down and attaches its components.
 * Activation and reparenting go to the engine's SceneGraph, which keeps the active flags and runs
 * the hooks, while a sibling move only reorders the parent's vector here.
 */
#include "engine/scene/GameObject.h"

#include "engine/Engine.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name) : engine(&engine), name(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, so that no component outlives the objects above it.
    children.clear();
    components.clear();
}

std::string GameObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void GameObject::SetActive(bool active) { engine->Scene().SetActive(*this, active); }

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (auto& child : children)
        if (child->name == childName)
            return child.get();
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent) { engine->Scene().Reparent(*this, newParent); }

void GameObject::SetAsLastSibling() { SetSiblingIndex(SIZE_MAX); }

size_t GameObject::SiblingIndex() const {
    auto& siblings = parent ? parent->children : engine->Scene().Roots();
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(size_t index) {
    if (!parent)
        return;
    auto& siblings = parent->children;
    size_t from = SiblingIndex();
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts places after the object is taken out: moving child 0 of 4 to index 3 leaves
    // 3 siblings, so it goes in at the end. The clamp also turns SIZE_MAX into the last place.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    if (index != from && activeInHierarchy)
        engine->RequestRedraw();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner = this;
    components.push_back(std::move(component));
    // Owner and list entry are set by now, so OnCreate and OnEnable, which Activate may run before
    // AddComponent returns, can already use the object.
    engine->Scene().Register(ref);
    engine->Scene().Activate(ref);
    if (activeInHierarchy)
        engine->RequestRedraw();
}

} // namespace engine
