#include "scene/EditorLayout.h"

#include "engine/gui/kit/Widgets.h"
#include "model/PromotionalBanners.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"

#include <algorithm>

namespace scene {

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
        engine::Widgets::PlaceTopLeft(avatarArea, left, 0, side, side);
        engine::Widgets::PlaceTopLeft(tabStrip, 0, 0, left, tabStripHeight);
        engine::Widgets::PlaceTopLeft(grid, 0, tabStripHeight, left, height - tabStripHeight - bannerHeight);
    } else {
        side = std::min(width, height * 0.45f);
        engine::Widgets::PlaceTopLeft(avatarArea, (width - side) / 2, 0, side, side);
        engine::Widgets::PlaceTopLeft(tabStrip, 0, side, width, tabStripHeight);
        engine::Widgets::PlaceTopLeft(grid, 0, side + tabStripHeight, width,
                                      height - side - tabStripHeight - bannerHeight);
    }
    engine::Widgets::PlaceTopLeft(bannerStrip, 0, height - bannerHeight, width, bannerHeight);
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

// The banners lay themselves out from their first frame on, once they have made their view.
void EditorLayout::OnFirstFrame() { ShowPromotionalBanner(); }

void EditorLayout::OnFrame() {
    if (!canvasRect || canvasRect->GetRect().Size() == arrangedFor)
        return;
    Arrange();
    ShowPromotionalBanner();
    if (tabViewController && !tabViewController->tabs.empty())
        tabViewController->UpdateTab(CellsInRow());
}

// FIXME: the hub's advertising glue takes this over, showing the promotional banner while the
// advertising SDK has none; until then the strip always shows it, as on a desktop without an SDK.
void EditorLayout::ShowPromotionalBanner() {
    if (!offlineAds)
        return;
    using Position = model::PromotionalBanners::AdPosition;
    offlineAds->ShowBanner(static_cast<int>(bannerHeight),
                           arrangedFor.x > arrangedFor.y ? Position::BottomLeft : Position::Bottom);
}

} // namespace scene
