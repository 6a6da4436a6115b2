#include "scene/UnlockButtonPulse.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/EventSystem.h"
#include "ui/MoveBetweenTwoPoints.h"

namespace scene {

void UnlockButtonPulse::OnEnable() {
    // The frame that shows the button lays it out: it is looked at once that frame is presented.
    presentedWhenLooked = GetEngine().PresentedFrameCount();
    inView = false;
    greeted = false;
}

void UnlockButtonPulse::OnDisable() {
    Rest();
    inView = false;
}

void UnlockButtonPulse::OnAfterFrame() {
    // The legs' ends are positions in the parent's space, which a new screen size moves: the greeting
    // starts again from the button's place on the new screen.
    if (moving && ParentRect() != parentRect)
        Greet();
    if (moving && motion->startTime != legStart) {
        legStart = motion->startTime;
        if (--legsLeft == 0) {
            greeted = true;
            Rest();
        }
    }
    uint64_t presented = GetEngine().PresentedFrameCount();
    if (greeted || presented == presentedWhenLooked)
        return;
    presentedWhenLooked = presented;
    bool nowInView = InView();
    if (nowInView && !inView)
        Greet();
    else if (!nowInView)
        Rest(); // nobody sees it move under a panel
    inView = nowInView;
}

bool UnlockButtonPulse::InView() const {
    const engine::Button* button = Object().GetComponent<engine::Button>();
    return button && GetEngine().Events().PressTargetAt(Transform().ScreenRect().Center()) == button;
}

void UnlockButtonPulse::Greet() {
    if (!motion || legs <= 0)
        return;
    Rest();
    place = Transform().AnchoredPosition();
    parentRect = ParentRect();
    engine::Vec3 here = Transform().LocalPosition();
    motion->Point1 = here;
    motion->Point2 = {here.x + sway.x, here.y + sway.y, here.z};
    motion->SetEnabled(true);
    legStart = motion->startTime;
    legsLeft = legs;
    moving = true;
}

engine::Rect UnlockButtonPulse::ParentRect() const {
    const engine::RectTransform* parent = Transform().Parent();
    return parent ? parent->GetRect() : engine::Rect{};
}

void UnlockButtonPulse::Rest() {
    if (!moving)
        return;
    moving = false;
    motion->SetEnabled(false);
    Transform().SetAnchoredPosition(place);
}

} // namespace scene
