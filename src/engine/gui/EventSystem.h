#pragma once

#include "engine/gui/PointerHandlers.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Engine;
class Graphic;

// Routes the pointer: a press goes to the nearest press handler at or above the topmost raycast target
// under the pointer, and the pointer stays captured by it until release. When the pointer moves past
// the drag threshold and a drag handler stands at or above the target, the press is cancelled and the
// drag handler takes the pointer instead, so a drag never clicks. A click needs the release over the
// pressed handler. A drag handler may take the pointer from its first move instead. One component at a
// time may be selected (it holds the keyboard focus); a press on anything else deselects it first.
// Handlers that fail are logged.
class EventSystem {
public:
    explicit EventSystem(Engine& engine);

    void Handle(const InputEvent& event);
    // Pixels the pointer must move before a press becomes a drag; grows with the screen's density.
    float DragThreshold() const;
    bool IsPointerCaptured() const { return press.has_value(); }
    // How many presses of the pointer there have been: the keyboard's focus ring goes away when a finger
    // or the mouse is used.
    uint64_t PressCount() const { return pressCount; }
    // The press handler a press at this screen point would reach, or null.
    Component* PressTargetAt(Vec2 screenPoint) const;
    // Makes `component` (a SelectHandler, or null for none) the selected one; the one selected before
    // is told of its deselection unless it is the same.
    void SetSelected(Component* component);
    Component* Selected() const { return selected; }
    // Forgets a component that is going away.
    void Forget(const Component* component);

private:
    struct Targets {
        Component* press = nullptr;
        Component* drag = nullptr;
        Component* wheel = nullptr;
    };
    struct Press {
        int pointer = 0;
        Component* pressTarget = nullptr;
        Component* dragTarget = nullptr;
        Vec2 start;
        Vec2 last;
        bool dragging = false;
    };

    Targets TargetsAt(Vec2 screenPoint) const;
    void Down(const InputEvent& event);
    void Move(const InputEvent& event);
    void Up(const InputEvent& event);
    void Wheel(const InputEvent& event);
    void Hover(Vec2 screenPoint);
    void Guard(const char* what, const std::function<void()>& call);

    Engine& engine;
    mutable std::vector<Graphic*> hits; // kept between raycasts for its storage
    std::optional<Press> press;
    Component* hovered = nullptr;
    Component* selected = nullptr;
    uint64_t pressCount = 0;
};

} // namespace engine
