#pragma once

#include "ui/Tab.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {

// A tab whose content is a grid of pictures: a layer's part previews. Selecting it fills the parts grid.
class GridTab : public Tab {
public:
    std::string title;
    std::vector<std::string> images;
    std::function<void(int)> clickFunction;
    std::function<bool(int)> selectedFunction;

    GridTab(const std::string& title, std::shared_ptr<engine::Sprite> iconSprite,
            std::function<void(int)> clickFunction, std::function<bool(int)> selectedFunction,
            std::vector<std::string> images);

    void Select(TabViewController* tabViewController) override;
};

} // namespace ui
