#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
} // namespace engine

namespace scene {

// Lays the menu's buttons out in one column on a portrait screen and in two on a landscape one, where
// one column of eight rows would have to shrink below a finger's size to fit the height. It sits on the
// menu's window, whose grid it sets, and follows the screen as it changes. It also keeps the window's
// room clear of the menu button above it, so that the button that opened the menu can close it again
// however many rows the menu has.
class MenuColumns : public engine::ComponentOf<MenuColumns> {
public:
    engine::GridLayoutGroup* grid = nullptr;
    // The panel's room, which fills the shade, and the menu button whose lower edge its top keeps to.
    engine::RectTransform* room = nullptr;
    engine::RectTransform* menuButton = nullptr;
    // The window's margin inside its room, in canvas units.
    float margin = 24;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { Arrange(); }
    void OnFrame() override { Arrange(); }

private:
    void Arrange();
    void KeepClearOfTheMenuButton();
};

} // namespace scene
