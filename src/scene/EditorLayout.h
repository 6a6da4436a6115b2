#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace model {
class Layers;
}

namespace scene {

// Fits the editor around the tab view, which the hub lays out for the screen (the tab strip over the
// parts grid, leaving the avatar's square free at the top in portrait and at the right in landscape, and
// the banner's strip free below it): the avatar square goes, as large as fits, into the free space (in
// landscape above the banner strip, which runs under the whole width there), and the banner strip into
// the space under the tab view; the rooms of the panels that show while a banner may (the unlock offer
// and the memory game) end above the strip, which an SDK banner covers even over them. It runs after the
// hub's layout check and does nothing while neither the screen nor the tab view has changed; at creation
// it has the hub place the tab view, so that the editor has its shape before the first frame.
class EditorLayout : public engine::ComponentOf<EditorLayout> {
public:
    model::Layers* layers = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    engine::RectTransform* tabView = nullptr;
    engine::RectTransform* avatarArea = nullptr;
    engine::RectTransform* avatar = nullptr; // the hub's 1024-unit canvas, scaled into the square
    engine::RectTransform* bannerStrip = nullptr;

    EditorLayout() { SetExecutionOrder(100); }

    void Arrange();
    // Keeps `room`, an object that fills the canvas, clear of the banner strip from now on.
    void KeepAboveTheBanner(engine::RectTransform& room);

protected:
    void OnCreate() override;
    void OnAfterFrame() override;

private:
    // What the arrangement was made for: the canvas's size and the tab view's top, right and bottom edges.
    struct Frame {
        engine::Vec2 canvas;
        float tabViewTop = 0;
        float tabViewRight = 0;
        float strip = 0;
        bool operator==(const Frame&) const = default;
    };
    Frame Current() const;

    Frame arrangedFor{};
    std::vector<engine::RectTransform*> roomsAboveTheBanner;
};

} // namespace scene
