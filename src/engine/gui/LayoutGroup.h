#pragma once

#include "engine/gui/Label.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Base of the components that place their object's active children. The layout pass calls Arrange once
// per frame, parents before children, before the frame is drawn. Children are anchored at the group's
// top-left corner and keep their pivots.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow or shrink the group's own rectangle to hold its children (along the axes the group stacks).
    bool fitContent = false;

    virtual void Arrange() = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    // The rectangles of the active children, in order, in storage kept from frame to frame.
    const std::vector<RectTransform*>& ArrangedChildren();
    // Places a child's top-left corner at (x, y) below and right of the group's top-left corner.
    static void PlaceChild(RectTransform& child, float x, float y, float width, float height);
    // The fractions of leftover space put before the block horizontally and vertically.
    Vec2 AlignmentFractions() const;

    // Working storage of Arrange, kept between frames so that layout allocates nothing; a copy of the
    // group starts without it.
    struct Scratch {
        std::vector<RectTransform*> children;
        std::vector<Vec2> sizes;
        Scratch() = default;
        Scratch(const Scratch&) {}
        Scratch& operator=(const Scratch&) { return *this; }
    };
    Scratch scratch;
};

// An optional preferred size that a linear layout group uses instead of the child's current size.
class LayoutElement : public ComponentOf<LayoutElement> {
public:
    float preferredWidth = -1;
    float preferredHeight = -1;
};

// Stacks children in a row or a column.
class LinearLayoutGroup : public ComponentOf<LinearLayoutGroup, LayoutGroup> {
public:
    enum class Direction { Horizontal, Vertical };
    explicit LinearLayoutGroup(Direction direction = Direction::Vertical) : direction(direction) {}

    Direction direction;
    float spacing = 0;
    // Children take the whole inner size across the stacking axis.
    bool stretchAcross = true;

    void Arrange() override;
};

// Places children in a grid of equal cells, row by row from the top-left.
class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    // Cells per row; 0 or less: as many as fit the width.
    int columns = 0;

    void Arrange() override;
};

class SceneGraph;
// Arranges every active layout group, parents first; an object's FitInParent follows its own groups.
void RunLayoutPass(SceneGraph& scene);

} // namespace engine
