/*
 * Shows a grid of pictures by handing its title, images and two callbacks to the table view. The
 * grid view is brought up first and filled afterwards.
 */
#include "ui/GridTab.h"

#include "ui/TabViewController.h"
#include "ui/TableViewController.h"

namespace ui {

GridTab::GridTab(const std::string& title, std::shared_ptr<engine::Sprite> iconSprite,
                 std::function<void(int)> clickFunction, std::function<bool(int)> selectedFunction,
                 std::vector<std::string> images)
    : Tab(title, std::move(iconSprite)), title(title), images(std::move(images)),
      clickFunction(std::move(clickFunction)), selectedFunction(std::move(selectedFunction)) {}

void GridTab::Select(TabViewController* tabViewController) {
    Tab::Select(tabViewController);
    if (!tabViewController)
        return;
    tabViewController->hideAllTabs();
    tabViewController->viewGridTab();
    // The callbacks go on as they are and may be empty: PaletteTab's temporary grid has no
    // selectedFunction.
    if (tabViewController->tableViewController)
        tabViewController->tableViewController->SetContent(title, images, clickFunction, selectedFunction);
}

} // namespace ui
