#pragma once

#include "engine/gui/Image.h"
#include "engine/scene/Component.h"

namespace ui {

// The button of one tab, on the tab bar's button template; every reference is set in the template and
// follows its clones. It takes the theme's colours at creation.
class TabIcon : public engine::ComponentOf<TabIcon> {
public:
    engine::Image* Icon = nullptr;
    engine::Image* Border = nullptr;
    engine::Image* BG = nullptr;
    engine::RectTransform* Transform = nullptr;
    engine::GameObject* Palette = nullptr;
    // The mark of a layer that a random avatar keeps; hidden until its layer is locked.
    engine::GameObject* Lock = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
};

} // namespace ui
