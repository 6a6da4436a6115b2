#pragma once

#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "model/RerollLocks.h"

#include <memory>

namespace engine {
class Image;
}

namespace model {
class Layer;
class Layers;
} // namespace model

namespace ui {
class TabViewController;
}

namespace scene {

// The lock of the current layer, a round button on the avatar's corner: a press locks the layer whose
// tab is open, so that a random avatar keeps its parts and colours, or frees it again. Its padlock shows
// closed while the layer is locked, and each tab of a locked layer wears a small closed padlock
// (TabIcon::Lock). It owns the locks, which it hands to the hub, and follows the hub's current layer as
// the tabs change it. LayerLockBuilder builds it.
class LayerLockToggle : public engine::ComponentOf<LayerLockToggle> {
public:
    model::Layers* layers = nullptr;
    ui::TabViewController* tabViewController = nullptr;
    engine::Image* glyph = nullptr;
    engine::Image* art = nullptr;
    std::shared_ptr<engine::Sprite> lockedSprite;
    std::shared_ptr<engine::Sprite> freeSprite;

    explicit LayerLockToggle(engine::Settings& settings) : locks(settings) {}

    model::RerollLocks& Locks() { return locks; }
    // Locks the current layer, or frees it.
    void Toggle();
    bool CurrentLocked() const;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnFrame() override;

private:
    void Show();
    void ShowTabMarks();

    model::RerollLocks locks;
    const model::Layer* shownFor = nullptr;
};

} // namespace scene
