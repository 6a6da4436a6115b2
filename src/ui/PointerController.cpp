/*
 * MoveTo records the two ends of a slide and restarts the clock `t`; OnFrame interpolates between
 * them until the slide is over.
 */
#include "ui/PointerController.h"

#include "engine/Engine.h"
#include "engine/scene/CloneMap.h"

#include <algorithm>

namespace ui {

void PointerController::MoveTo(float x, float cc) {
    t = 0;
    engine::Vec2 current = cashTransform->AnchoredPosition();
    oldPosition = {current.x, current.y, 0};
    newPosition = {x, current.y, 0};
    c = 22 / cc;
}

void PointerController::OnFrame() {
    if (t < 0)
        return;
    t += GetEngine().GetTime().DeltaTime();
    float f = std::clamp(t * c, 0.0f, 1.0f);
    engine::Vec3 position = oldPosition + (newPosition - oldPosition) * f;
    cashTransform->SetAnchoredPosition(position.XY());
    // The clamp has already put the pointer exactly on its target in this frame, so the slide can
    // stop.
    if (t * c > 1)
        t = -1;
}

void PointerController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(cashTransform);
}

} // namespace ui
