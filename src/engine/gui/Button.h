#pragma once

#include "engine/gui/Event.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

// The tints a button lays over its target graphic in each state; they fade into each other.
struct ButtonColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{0.96f, 0.96f, 0.96f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// A pressable control: a press and release over it (without a drag in between) calls the onClick
// listeners when it is interactable. Its target graphic (by default its own object's graphic) shows the
// state colours. A button with onLongPress listeners also tells a press held still for
// `longPressSeconds`: it calls those at that moment instead of clicking on release.
class Button : public ComponentOf<Button>, public PressHandler {
public:
    Event<> onClick;
    Event<> onLongPress;
    float longPressSeconds = 0.5f;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    const ButtonColors& Colors() const { return colors; }
    void SetColors(const ButtonColors& c) { colors = c; }
    Graphic* TargetGraphic() const { return target; }
    void SetTargetGraphic(Graphic* graphic) { target = graphic; }

    // Presses the button as a tap would: calls the listeners when it is interactable and active.
    void Click();

    void RemapReferences(const CloneMap& map) override;
    void CopyListenersFrom(const Component& original) override;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnPressCancelled() override { pressed = false; }
    void OnPointerEnter() override { hovered = true; }
    void OnPointerExit() override { hovered = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    Color TargetTint() const;
    void WatchLongPress();

    bool interactable = true;
    ButtonColors colors;
    Graphic* target = nullptr;
    bool pressed = false;
    bool hovered = false;
    // When the press being held began, and whether it has already been told as a long press.
    double pressedAt = 0;
    bool longPressed = false;
    Color fadeFrom = Color::White();
    Color currentTint = Color::White();
    Color goal = Color::White();
    float fadeElapsed = 0;
};

} // namespace engine
