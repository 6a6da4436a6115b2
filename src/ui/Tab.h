#pragma once

#include "engine/image/Sprite.h"

#include <memory>
#include <string>

namespace ui {

class TabIcon;
class TabViewController;

// A tab of the tab bar: a layer title, the picture on its button and the button itself. The hub creates
// the tabs and hands each what it needs of the hub as delegates; the tab bar owns them and selects them.
class Tab {
public:
    std::shared_ptr<engine::Sprite> icon;
    std::string title;
    TabIcon* tabIcon = nullptr;

    Tab(std::string title, std::shared_ptr<engine::Sprite> iconSprite);
    virtual ~Tab() = default;

    // With a tab bar: logs the title and enlarges the button. Without one: the button returns to scale 1.
    virtual void Select(TabViewController* tabViewController);
    virtual bool isPalette() const { return false; }

    const std::string& GetTitle() const { return title; }
    const std::shared_ptr<engine::Sprite>& GetIcon() const { return icon; }
};

} // namespace ui
