#pragma once

#include "engine/scene/Component.h"

namespace model {
class PromotionalBanners;
}

namespace ui {
class TabViewController;
}

namespace scene {

// Arranges the editor for the screen: in portrait the avatar square on top, the tab strip under it and
// the parts grid filling the rest; in landscape the avatar square on the right and the strip and grid on
// the left; the banner strip along the bottom in both, showing the promotional banner. It runs before
// every other component of the scene, so the grid measures its final width. The grid has 5 cells a row
// in portrait and 4 in landscape; when the screen changes after the tabs exist, the current tab is
// rebuilt for it.
class EditorLayout : public engine::ComponentOf<EditorLayout> {
public:
    static constexpr float tabStripHeight = 233;
    static constexpr float bannerHeight = 168;

    engine::RectTransform* canvasRect = nullptr;
    engine::RectTransform* avatarArea = nullptr;
    engine::RectTransform* avatar = nullptr; // the hub's 1024-unit canvas, scaled into the square
    engine::RectTransform* tabStrip = nullptr;
    engine::RectTransform* grid = nullptr;
    engine::RectTransform* palette = nullptr; // the colour picker's area, in the grid's place
    engine::RectTransform* bannerStrip = nullptr;
    ui::TabViewController* tabViewController = nullptr;
    model::PromotionalBanners* offlineAds = nullptr; // shown in the banner strip

    EditorLayout() { SetExecutionOrder(-200); }

    void Arrange();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    int CellsInRow() const;
    void ShowPromotionalBanner();

    engine::Vec2 arrangedFor{0, 0};
};

} // namespace scene
