#include "ui/MoveBetweenTwoPoints.h"

#include "engine/Engine.h"

#include <algorithm>
#include <utility>

namespace ui {

void MoveBetweenTwoPoints::OnEnable() {
    auto& engine = GetEngine();
    float now = float(engine.GetTime().Now());
    startTime = now;
    targetTime = now + moveTime * engine.GetRandom().Value();
}

void MoveBetweenTwoPoints::OnFrame() {
    // Without a time per leg there is no move: the object stays where the scene put it.
    if (moveTime <= 0)
        return;
    float now = float(GetEngine().GetTime().Now());
    float length = targetTime - startTime;
    // A leg of no length (a random first leg of 0) is over as it starts: dividing by its length would put
    // the object at not-a-number, off the screen.
    float f = length > 0 ? (now - startTime) / length : 1;
    Transform().SetLocalPosition(Point1 + (Point2 - Point1) * std::clamp(f, 0.0f, 1.0f));
    if (f > 1 || length <= 0) {
        std::swap(Point1, Point2);
        startTime = now;
        targetTime = now + moveTime;
    }
}

} // namespace ui
