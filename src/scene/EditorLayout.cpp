#include "scene/EditorLayout.h"

#include "engine/gui/kit/Widgets.h"
#include "model/Layers.h"

#include <algorithm>

namespace scene {

EditorLayout::Frame EditorLayout::Current() const {
    Frame frame{canvasRect->GetRect().Size()};
    if (tabView) {
        // The tab view hangs from the canvas's corners: its edges in units from the canvas's bottom left.
        frame.tabViewTop = tabView->AnchorMax().y * frame.canvas.y + tabView->OffsetMax().y;
        frame.tabViewRight = tabView->AnchorMax().x * frame.canvas.x + tabView->OffsetMax().x;
        frame.strip = tabView->AnchorMin().y * frame.canvas.y + tabView->OffsetMin().y;
    }
    return frame;
}

void EditorLayout::Arrange() {
    if (!canvasRect)
        return;
    arrangedFor = Current();
    const Frame& frame = arrangedFor;
    float width = frame.canvas.x, height = frame.canvas.y;
    // The free space, from the canvas's top left: right of the tab view and above the banner strip in
    // landscape, above the tab view in portrait.
    bool landscape = width > height;
    float left = landscape ? frame.tabViewRight : 0;
    float freeHeight = landscape ? height - frame.strip : height - frame.tabViewTop;
    float freeWidth = width - left;
    float side = std::max(std::min(freeWidth, freeHeight), 0.0f);
    engine::Widgets::PlaceTopLeft(avatarArea, left + (freeWidth - side) / 2, (freeHeight - side) / 2, side, side);
    engine::Widgets::PlaceTopLeft(bannerStrip, 0, height - frame.strip, width, frame.strip);
    for (engine::RectTransform* room : roomsAboveTheBanner)
        room->SetOffsetMin({room->OffsetMin().x, frame.strip});
    if (avatar) {
        float scale = side / 1024;
        avatar->SetLocalScale({scale, scale, 1});
    }
}

void EditorLayout::KeepAboveTheBanner(engine::RectTransform& room) {
    roomsAboveTheBanner.push_back(&room);
    room.SetOffsetMin({room.OffsetMin().x, arrangedFor.strip});
}

void EditorLayout::OnCreate() {
    if (layers) {
        layers->PlaceTabView();
        layers->SetOffsetMin();
    }
    Arrange();
}

void EditorLayout::OnAfterFrame() {
    if (canvasRect && !(Current() == arrangedFor))
        Arrange();
}

} // namespace scene
