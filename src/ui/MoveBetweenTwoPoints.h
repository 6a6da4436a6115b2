#pragma once

#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace ui {

// Moves its object back and forth between `Point1` and `Point2` at a steady speed, `moveTime` seconds a
// leg. The first leg after each enabling lasts a random part of `moveTime`, so that several objects moved
// alike do not keep step. The points are local positions in the parent's space (the engine has no world
// position for interface objects), so the move keeps its size on every screen. The scene sets the points
// and the time.
class MoveBetweenTwoPoints : public engine::ComponentOf<MoveBetweenTwoPoints> {
public:
    engine::Vec3 Point1;
    engine::Vec3 Point2;
    float moveTime = 1;
    // Seconds since the start of the app at which the current leg started and ends.
    float startTime = 0;
    float targetTime = 0;

protected:
    void OnEnable() override;
    void OnFrame() override;
};

} // namespace ui
