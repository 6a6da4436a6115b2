#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Keeps its object's rectangle inside its parent's: when the rectangle at its own size would reach
// closer than `margin` units to an edge of the parent, it is scaled down about its pivot, keeping its
// aspect, until it fits (a dialog on a small or landscape screen). It never scales up. The layout pass
// applies it once a frame, after the object's own layout groups have sized it, so a panel that fits its
// content fits the screen too. The pivot must lie inside the parent, `margin` units in from its edges.
class FitInParent : public ComponentOf<FitInParent> {
public:
    float margin = 24;

    // The scale that keeps the rectangle inside the parent; the layout pass calls it.
    void Fit();
};

} // namespace engine
