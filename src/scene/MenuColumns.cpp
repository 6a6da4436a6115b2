#include "scene/MenuColumns.h"

#include "engine/gui/LayoutGroup.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace scene {

void MenuColumns::Arrange() {
    KeepClearOfTheMenuButton();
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

void MenuColumns::KeepClearOfTheMenuButton() {
    engine::RectTransform* shade = room ? room->Parent() : nullptr;
    if (!shade || !menuButton)
        return;
    // Screen pixels, y downward; the shade covers the canvas, so its pixels per unit are the canvas's.
    engine::Rect button = menuButton->ScreenRect();
    engine::Rect covered = shade->ScreenRect();
    float unitsPerPixel = covered.height > 0 ? shade->GetRect().height / covered.height : 1;
    // The window keeps its margin inside the room: it may reach up to the button's lower edge.
    float top = std::max(0.0f, (button.y + button.height - covered.y) * unitsPerPixel - margin);
    if (room->OffsetMax().y != -top)
        room->SetOffsetMax({room->OffsetMax().x, -top});
}

void MenuColumns::RemapReferences(const engine::CloneMap& map) {
    map.Remap(grid);
    room = map.Map(room);
    menuButton = map.Map(menuButton);
}

} // namespace scene
