/*
 * Arranges children in rows, columns and grids, and runs that work over the whole scene tree.
 * RunLayoutPass descends from each root; at an active object the enabled groups arrange first,
 * then FitInParent, then the children are visited, so a child lays out its content in the size its
 * parent has just given it. Each Arrange collects the active children, measures the block they
 * form, may resize its own rectangle to hold it, and then hands PlaceChild positions that run
 * right and down from the top-left corner.
 */
#include "engine/gui/LayoutGroup.h"

#include "engine/gui/FitInParent.h"
#include "engine/scene/SceneGraph.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Hidden and destroyed children take neither space nor spacing. The group's next call overwrites
// the returned list.
const std::vector<RectTransform*>& LayoutGroup::ArrangedChildren() {
    std::vector<RectTransform*>& children = scratch.children;
    children.clear();
    GameObject& object = Object();
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        GameObject& child = object.Child(i);
        if (child.ActiveSelf() && !child.IsDestroyed())
            children.push_back(&child.Transform());
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width, float height) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta({width, height});
    Vec2 pivot = child.Pivot();
    // The anchored position is that of the pivot, with y upward. A 100 by 40 child at (10, 20)
    // with its pivot in the middle gets (60, -40).
    child.SetAnchoredPosition({x + pivot.x * width, -(y + (1 - pivot.y) * height)});
}

Vec2 LayoutGroup::AlignmentFractions() const {
    // Relies on the enumerators running row by row, three to a row: MiddleRight is 5, which gives
    // (1, 0.5).
    int index = static_cast<int>(childAlignment);
    return {(index % 3) * 0.5f, (index / 3) * 0.5f};
}

void LinearLayoutGroup::Arrange() {
    const std::vector<RectTransform*>& children = ArrangedChildren();
    Rect own = Transform().GetRect();
    bool vertical = direction == Direction::Vertical;
    // Stays valid after the resize below, which changes only the stacking axis.
    float innerAcross = vertical ? own.width - padding.left - padding.right : own.height - padding.top - padding.bottom;

    std::vector<Vec2>& sizes = scratch.sizes;
    sizes.clear();
    float total = 0;
    for (RectTransform* child : children) {
        // Parents go first, so this is the child's size before it arranges its own content in this
        // pass.
        Vec2 size = child->GetRect().Size();
        if (auto* element = child->Object().GetComponent<LayoutElement>()) {
            // A negative preference keeps the current size; 0 is a real size.
            if (element->preferredWidth >= 0)
                size.x = element->preferredWidth;
            if (element->preferredHeight >= 0)
                size.y = element->preferredHeight;
        }
        // Stretching overrides a preferred size across the stack, but not along it.
        if (stretchAcross)
            (vertical ? size.x : size.y) = innerAcross;
        total += vertical ? size.y : size.x;
        sizes.push_back(size);
    }
    // There is one gap fewer than children. The max keeps the unsigned subtraction from wrapping
    // for an empty group.
    total += spacing * static_cast<float>(std::max<size_t>(children.size(), 1) - 1);

    if (fitContent) {
        float wanted = total + (vertical ? padding.top + padding.bottom : padding.left + padding.right);
        Transform().SetSizeWithCurrentAnchors(
            vertical ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal, wanted);
        own = Transform().GetRect();
    }
    Vec2 align = AlignmentFractions();
    float available = vertical ? own.height - padding.top - padding.bottom : own.width - padding.left - padding.right;
    // With 300 available and a total of 170, middle alignment starts at 65. Children that overflow
    // start at the padding instead of before it.
    float cursor = std::max(0.0f, available - total) * (vertical ? align.y : align.x);
    for (size_t i = 0; i < children.size(); ++i) {
        Vec2 size = sizes[i];
        if (vertical) {
            float x = padding.left + (innerAcross - size.x) * align.x;
            PlaceChild(*children[i], x, padding.top + cursor, size.x, size.y);
            cursor += size.y + spacing;
        } else {
            float y = padding.top + (innerAcross - size.y) * align.y;
            PlaceChild(*children[i], padding.left + cursor, y, size.x, size.y);
            cursor += size.x + spacing;
        }
    }
}

void GridLayoutGroup::Arrange() {
    const std::vector<RectTransform*>& children = ArrangedChildren();
    Rect own = Transform().GetRect();
    float innerWidth = own.width - padding.left - padding.right;
    // n cells need only n - 1 gaps, so one spacing is added to the width: 320 with cells of 100
    // and gaps of 10 gives 330 / 110 = 3. At least one column keeps the divisions by perRow valid.
    int perRow = columns > 0
                     ? columns
                     : std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
    int count = static_cast<int>(children.size());
    // Rounds up: 7 cells at 3 per row make 3 rows, and no cells make none.
    int rows = (count + perRow - 1) / perRow;
    float blockWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
    float blockHeight = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
    if (fitContent) {
        Transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                              blockHeight + padding.top + padding.bottom);
        own = Transform().GetRect();
    }
    Vec2 align = AlignmentFractions();
    // The block counts full rows, so a partly filled row keeps to the left columns under every
    // alignment.
    float left = padding.left + std::max(0.0f, innerWidth - blockWidth) * align.x;
    float top = padding.top + std::max(0.0f, own.height - padding.top - padding.bottom - blockHeight) * align.y;
    for (int i = 0; i < count; ++i) {
        int row = i / perRow, column = i % perRow;
        PlaceChild(*children[static_cast<size_t>(i)], left + column * (cellSize.x + spacing.x),
                   top + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

namespace {
void ArrangeTree(GameObject& object) {
    // An inactive object ends the descent, while a disabled group is merely skipped and its
    // children are still visited.
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    for (auto& component : object.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(component.get()); group && group->Enabled())
            group->Arrange();
    if (auto* fit = object.GetComponent<FitInParent>(); fit && fit->Enabled())
        fit->Fit();
    for (size_t i = 0; i < object.ChildCount(); ++i)
        ArrangeTree(object.Child(i));
}
} // namespace

void RunLayoutPass(SceneGraph& scene) {
    for (auto& root : scene.Roots())
        ArrangeTree(*root);
}

} // namespace engine
