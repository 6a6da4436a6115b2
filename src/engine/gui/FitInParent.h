#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Keeps its object's rectangle inside its parent's: when the rectangle at its own size would reach
// closer than `margin` units to an edge of the parent, it is scaled down about its pivot, keeping its
// aspect, until it fits (a dialog on a small or landscape screen). It never scales up. The layout pass
// applies it once a frame, after the object's own layout groups have sized it, so a panel that fits its
// content fits the screen too. The pivot must lie inside the parent, `margin` units in from its edges.
// A rectangle whose content gives way (a list that scrolls, a picture that shrinks) first gets shorter,
// from `fullHeight` down to `minimumHeight`, and scales only below that, so that what it holds keeps its
// size on a landscape phone.
class FitInParent : public ComponentOf<FitInParent> {
public:
    float margin = 24;
    // 0: the rectangle keeps its height. Else its anchors must meet from top to bottom.
    float minimumHeight = 0;
    float fullHeight = 0;

    // The scale that keeps the rectangle inside the parent; the layout pass calls it.
    void Fit();

private:
    void FitHeight(const Rect& room);
};

} // namespace engine
