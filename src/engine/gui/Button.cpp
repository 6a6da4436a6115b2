/*
 * Turns pointer callbacks into clicks and long presses, and fades the target graphic's tint
 * between states. The press and hover handlers set flags; OnFrame reads them, first to tell a long
 * press that is due, then to move the tint toward the colour TargetTint picks.
 */
#include "engine/gui/Button.h"

#include "engine/Engine.h"
#include "engine/scene/CloneMap.h"

namespace engine {

void Button::OnCreate() {
    if (!target)
        target = Object().GetComponent<Graphic>();
}

void Button::OnEnable() {
    pressed = false;
    hovered = false;
    // All three start equal, so a button enabled again shows its state's colour at once instead of
    // fading from an old one.
    goal = currentTint = fadeFrom = TargetTint();
    if (target)
        target->SetStateTint(currentTint);
}

void Button::OnDisable() {
    if (target)
        target->SetStateTint(Color::White());
}

Color Button::TargetTint() const {
    Color tint = !interactable ? colors.disabled : pressed ? colors.pressed : hovered ? colors.highlighted : colors.normal;
    float m = colors.colorMultiplier;
    return {tint.r * m, tint.g * m, tint.b * m, tint.a * m};
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = true;
    pressedAt = GetEngine().GetTime().Now();
    longPressed = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    // The flag lasts until the next press, so the release that ends a long press does not click
    // too.
    if (!longPressed)
        Click();
}

void Button::WatchLongPress() {
    if (!pressed || longPressed || onLongPress.ListenerCount() == 0 || !interactable)
        return;
    if (GetEngine().GetTime().Now() - pressedAt < longPressSeconds)
        return;
    // Set before the listeners run, so one press is told once however long it is held.
    longPressed = true;
    onLongPress.Invoke();
}

void Button::OnFrame() {
    WatchLongPress();
    if (!target)
        return;
    Color wanted = TargetTint();
    if (!(wanted == goal)) {
        // A change in mid-fade starts from the tint now shown, so the colour does not jump.
        fadeFrom = currentTint;
        goal = wanted;
        fadeElapsed = 0;
    }
    if (currentTint == goal)
        return;
    fadeElapsed += GetEngine().GetTime().DeltaTime();
    float t = colors.fadeDuration <= 0 ? 1 : std::min(1.0f, fadeElapsed / colors.fadeDuration);
    // With a fadeDuration of 0.1, 0.05 s gives t = 0.5, halfway. At the end the goal is assigned
    // exactly, so the equality test above stops the fade.
    currentTint = t >= 1 ? goal : Color::Lerp(fadeFrom, goal, t);
    target->SetStateTint(currentTint);
}

void Button::Click() {
    if (interactable && IsActiveAndEnabled())
        onClick.Invoke();
}

void Button::RemapReferences(const CloneMap& map) { map.Remap(target); }

void Button::CopyListenersFrom(const Component& original) {
    if (auto* button = dynamic_cast<const Button*>(&original)) {
        onClick.CopyListenersFrom(button->onClick);
        onLongPress.CopyListenersFrom(button->onLongPress);
    }
}

} // namespace engine
