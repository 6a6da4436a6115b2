#pragma once

#include "engine/gui/ScrollRect.h"
#include "engine/image/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/Tab.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class PointerController;
class TabIcon;
class TableViewController;

// The tab bar of the editor: a strip of tab buttons, one per tab the hub adds, and the content area below
// it, which shows the parts grid or the colour picker. The hub adds the tabs on its first frame; a press
// on a button tells the hub the layer and selects the tab.
class TabViewController : public engine::ComponentOf<TabViewController> {
public:
    float padding = 20;
    int tabsCount = 0;
    TabIcon* iconTemplate = nullptr;
    engine::RectTransform* iconsContainer = nullptr;
    engine::RectTransform* partsContainerTransform = nullptr;
    engine::GameObject* colorPicker = nullptr;
    engine::ScrollRect* contentScrollRect = nullptr;
    PointerController* tabPointer = nullptr;
    TableViewController* tableViewController = nullptr;
    int currentTab = -1;
    std::map<int, std::vector<std::shared_ptr<engine::Sprite>>> contentDictonary;
    std::function<void(int)> cellClick;
    std::function<bool(int)> selectedFunction;
    std::vector<std::unique_ptr<Tab>> tabs;
    int iconsSize = 200;
    int tabsNum = 0;
    engine::GameObject* hideRGBButton = nullptr;
    engine::GameObject* showRGBButton = nullptr;
    std::vector<engine::GameObject*> RGBS;
    // The name of a tab's button for the keyboard's focus ring; set by the scene.
    std::function<std::string(const Tab& tab)> tabLabel;

    TabViewController() = default;
    // A copy takes what the scene sets and starts without tabs.
    TabViewController(const TabViewController& other);

    // Appends the tab, creates its button and makes it the current index without selecting it.
    void AddTab(std::unique_ptr<Tab> tab, std::function<void(const std::string&)> changeTabFunction);
    // Deselects the current tab and selects the tab at `tab`; both indexes must be valid.
    void ChangeTab(int tab);
    // Shows a tab's content without moving the selection.
    void OpenTab(Tab& tab);
    bool HasTab(const std::string& title) const;
    // The first tab added; needs at least one.
    Tab& GetFirstTab() const { return *tabs.at(0); }
    void UpdateTab(int iconsInRow);
    void updateSelected();
    void hideAllTabs();
    void viewGridTab();
    void viewPaletteTab();
    void showRGB();
    void hideRGB();
    void UpdatePointerPosition(int tabNum);
    void SetCellClickEvent(std::function<void(int)> listener) { cellClick = std::move(listener); }
    void SetSelectedFunction(std::function<bool(int)> listener) { selectedFunction = std::move(listener); }

private:
    // The scroll view's stop, the grid back at its top, then the tab's own selection.
    void ShowContent(Tab& tab);
};

} // namespace ui
