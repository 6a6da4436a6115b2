#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace ui {
class MoveBetweenTwoPoints;
}

namespace scene {

// Greets the user with the editor's unlock button: once each time the button is shown, as soon as it is
// in view (the consent question or a panel over it may have to go away first), its MoveBetweenTwoPoints
// moves it gently back and forth for `legs` legs and then rests it at its place, so that an editor left
// alone draws nothing. A greeting that a panel or a full-screen ad covers before it ends stops at once
// and starts again when the button is back in view. The button is in view when a press at its centre
// would reach it; this is looked at only after a frame was presented, since nothing can have covered or
// uncovered it otherwise. UnlockPanelBuilder puts it on the button with the motion, which it keeps
// disabled between greetings.
class UnlockButtonPulse : public engine::ComponentOf<UnlockButtonPulse> {
public:
    ui::MoveBetweenTwoPoints* motion = nullptr;
    // The far end of a leg from the button's place, in its parent's units.
    engine::Vec2 sway{-24, 0};
    // An even number, so that a greeting ends where it began.
    int legs = 4;

    bool Greeting() const { return moving; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

private:
    bool InView() const;
    void Greet();
    void Rest();
    engine::Rect ParentRect() const;

    engine::Vec2 place;
    engine::Rect parentRect;
    uint64_t presentedWhenLooked = 0;
    bool inView = false;
    bool moving = false;
    bool greeted = false;
    int legsLeft = 0;
    float legStart = 0;
};

} // namespace scene
