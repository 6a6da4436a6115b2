#include "scene/MenuColumns.h"

#include "engine/gui/LayoutGroup.h"
#include "engine/scene/CloneMap.h"

namespace scene {

void MenuColumns::Arrange() {
    engine::RectTransform* screen = Transform().Parent();
    if (!grid || !screen)
        return;
    engine::Vec2 room = screen->GetRect().Size();
    int columns = room.x > room.y ? 2 : 1;
    if (columns == grid->columns)
        return;
    grid->columns = columns;
    float width =
        columns * grid->cellSize.x + (columns - 1) * grid->spacing.x + grid->padding.left + grid->padding.right;
    Transform().SetSizeDelta({width, Transform().SizeDelta().y});
}

void MenuColumns::RemapReferences(const engine::CloneMap& map) { map.Remap(grid); }

} // namespace scene
