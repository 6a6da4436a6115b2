#include "scene/EditorLayout.h"

#include "ui/TabViewController.h"
#include "ui/TableViewController.h"

#include <algorithm>

namespace scene {

namespace {

// Places a rectangle by its top-left corner, in units from the top-left corner of its parent.
void PlaceTopLeft(engine::RectTransform* rect, float x, float y, float width, float height) {
    if (!rect)
        return;
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({x, -y});
    rect->SetSizeDelta({std::max(width, 0.0f), std::max(height, 0.0f)});
}

} // namespace

void EditorLayout::Arrange() {
    if (!canvasRect)
        return;
    engine::Vec2 size = canvasRect->GetRect().Size();
    arrangedFor = size;
    float width = size.x, height = size.y;
    float side = 0;
    if (width > height) {
        side = std::min(height - bannerHeight, width * 0.5f);
        float left = width - side;
        PlaceTopLeft(avatarArea, left, 0, side, side);
        PlaceTopLeft(tabStrip, 0, 0, left, tabStripHeight);
        PlaceTopLeft(grid, 0, tabStripHeight, left, height - tabStripHeight - bannerHeight);
    } else {
        side = std::min(width, height * 0.45f);
        PlaceTopLeft(avatarArea, (width - side) / 2, 0, side, side);
        PlaceTopLeft(tabStrip, 0, side, width, tabStripHeight);
        PlaceTopLeft(grid, 0, side + tabStripHeight, width, height - side - tabStripHeight - bannerHeight);
    }
    PlaceTopLeft(bannerStrip, 0, height - bannerHeight, width, bannerHeight);
    if (palette && grid) {
        palette->SetAnchors(grid->AnchorMin(), grid->AnchorMax());
        palette->SetPivot(grid->Pivot());
        palette->SetAnchoredPosition(grid->AnchoredPosition());
        palette->SetSizeDelta(grid->SizeDelta());
    }
    if (avatar) {
        float scale = side / 1024;
        avatar->SetLocalScale({scale, scale, 1});
    }
}

int EditorLayout::CellsInRow() const { return arrangedFor.x > arrangedFor.y ? 4 : 5; }

void EditorLayout::OnCreate() {
    Arrange();
    if (tabViewController && tabViewController->tableViewController)
        tabViewController->tableViewController->tilesNumInRow = CellsInRow();
}

void EditorLayout::OnFrame() {
    if (!canvasRect || canvasRect->GetRect().Size() == arrangedFor)
        return;
    Arrange();
    if (tabViewController && !tabViewController->tabs.empty())
        tabViewController->UpdateTab(CellsInRow());
}

} // namespace scene
