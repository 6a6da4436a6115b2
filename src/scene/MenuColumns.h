#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GridLayoutGroup;
}

namespace scene {

// Lays the menu's buttons out in one column on a portrait screen and in two on a landscape one, where
// one column of eight rows would have to shrink below a finger's size to fit the height. It sits on the
// menu's window, whose grid it sets, and follows the screen as it changes.
class MenuColumns : public engine::ComponentOf<MenuColumns> {
public:
    engine::GridLayoutGroup* grid = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { Arrange(); }
    void OnFrame() override { Arrange(); }

private:
    void Arrange();
};

} // namespace scene
