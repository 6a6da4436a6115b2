#pragma once

#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace ui {

// The interface's nine named colours and, as a scene component, the painter of the scene elements the
// scene lists in it, once at creation. Tab buttons and the grid's selection highlight read the colours.
class Theme : public engine::ComponentOf<Theme> {
public:
    static engine::Color Background() { return Html("#FBEEF0"); }
    static engine::Color Icon() { return Html("#FFF5F7"); }
    static engine::Color IconBackground() { return Html("#FFE8EC"); }
    static engine::Color PartSelected() { return Html("#FBCDD5"); }
    static engine::Color Border() { return Html("#FFADBB"); }
    static engine::Color ButtonText() { return Html("#822A3B"); }
    static engine::Color ButtonNormal() { return Html("#FFF5F7"); }
    static engine::Color ButtonHighlighted() { return Html("#FFD3DC"); }
    static engine::Color ButtonPressed() { return Html("#EABDC6"); }

    std::vector<engine::Image*> Backgrounds;
    std::vector<engine::Button*> Buttons;
    std::vector<engine::Image*> Borders;
    std::vector<engine::Label*> Texts;
    engine::Button* MoreButton = nullptr;
    std::vector<engine::Label*> MoreButtonText;

    // "#RRGGBB" to a colour with alpha 1.
    static engine::Color Html(std::string_view notation);

protected:
    void OnCreate() override;
};

} // namespace ui
