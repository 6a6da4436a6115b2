#pragma once

#include "engine/scene/Component.h"

namespace ui {

// Slides a pointer horizontally under the tabs at a steady speed of 22 tabs a second. The tab bar moves
// it; it is idle while `t` is negative.
class PointerController : public engine::ComponentOf<PointerController> {
public:
    engine::RectTransform* cashTransform = nullptr;
    engine::Vec3 oldPosition;
    engine::Vec3 newPosition;
    float t = -1;
    float c = 0;

    // Starts a move to anchored x over `cc` tabs, which lasts cc / 22 seconds.
    void MoveTo(float x, float cc);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override { cashTransform = &Transform(); }
    void OnFrame() override;
};

} // namespace ui
