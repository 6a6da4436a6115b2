/*
 * Builds the strip of tab buttons and routes their presses. AddTab clones the template and
 * attaches a listener that calls the given function with the tab's title and then ChangeTab, which
 * deselects the old tab and lets ShowContent select the new one. currentTab ties these steps
 * together as the index into tabs. The remaining methods mostly switch the grid, the colour picker
 * and the RGB rows on or off, for tabs and other callers to use.
 */
#include "ui/TabViewController.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Button.h"
#include "ui/PointerController.h"
#include "ui/TabIcon.h"
#include "ui/TableViewController.h"

#include <cstdlib>

namespace ui {

TabViewController::TabViewController(const TabViewController& other)
    : ComponentOf(other), padding(other.padding), iconTemplate(other.iconTemplate),
      iconsContainer(other.iconsContainer), partsContainerTransform(other.partsContainerTransform),
      colorPicker(other.colorPicker), contentScrollRect(other.contentScrollRect),
      tabPointer(other.tabPointer), tableViewController(other.tableViewController),
      iconsSize(other.iconsSize), hideRGBButton(other.hideRGBButton), showRGBButton(other.showRGBButton),
      RGBS(other.RGBS), tabLabel(other.tabLabel) {}

void TabViewController::AddTab(std::unique_ptr<Tab> tab,
                               std::function<void(const std::string&)> changeTabFunction) {
    int k = tabsNum;
    // Taken before the move; the tab itself stays in place on the heap, so the reference holds
    // while the vector grows.
    Tab& added = *tab;
    tabs.push_back(std::move(tab));
    TabIcon& icon =
        GetEngine().Instantiate(*iconTemplate, iconsContainer ? &iconsContainer->Object() : nullptr);
    icon.Object().SetName("Icon " + added.title);
    if (icon.Palette)
        icon.Palette->SetActive(added.isPalette());
    if (icon.Icon)
        icon.Icon->SetSprite(added.icon);
    engine::RectTransform& rect = icon.Object().Transform();
    rect.SetLocalScale(engine::Vec3::One());
    // With padding 20 and size 200 the buttons start at 20, 240 and 460.
    rect.SetLocalPosition({padding + (padding + iconsSize) * k, -116.5f, 0});
    rect.SetOffsetMin({rect.OffsetMin().x, padding});
    rect.SetOffsetMax({rect.OffsetMax().x, -padding});
    rect.SetSizeDelta({float(iconsSize), float(iconsSize)});
    added.tabIcon = &icon;
    // The label function is tested here, so it has to be set before the tabs are added.
    if (tabLabel)
        engine::AccessibilityLabel::Describe(icon.Object(), [this, &added] { return tabLabel(added); });
    // The index and title are captured by value and stay right as more tabs follow. The caller's
    // function runs first, so it knows the layer before the tab shows its content.
    if (auto* button = icon.Object().GetComponent<engine::Button>())
        button->onClick.AddListener([this, k, title = added.title, changeTabFunction] {
            changeTabFunction(title);
            ChangeTab(k);
        });
    currentTab = k;
    tabsNum = k + 1;
    // One padding on the left, then a button and a padding per tab: three tabs give 20 + 220 * 3 =
    // 680.
    if (iconsContainer)
        iconsContainer->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                  padding + (padding + iconsSize) * tabsNum);
}

void TabViewController::ChangeTab(int tab) {
    // The old tab is deselected first, so choosing the current tab again still leaves it selected.
    // Before a tab is added currentTab is -1, and at() throws.
    tabs.at(currentTab)->Select(nullptr);
    currentTab = tab;
    ShowContent(*tabs.at(tab));
}

void TabViewController::OpenTab(Tab& tab) {
    ShowContent(tab);
}

void TabViewController::ShowContent(Tab& tab) {
    if (contentScrollRect)
        contentScrollRect->StopMovement();
    if (partsContainerTransform)
        partsContainerTransform->SetLocalPosition({0, 0, 0});
    tab.Select(this);
}

bool TabViewController::HasTab(const std::string& title) const {
    for (const auto& tab : tabs)
        if (tab->title == title)
            return true;
    return false;
}

void TabViewController::UpdateTab(int iconsInRow) {
    // The column count is set before the tab is selected again, so a selection that refills the
    // grid uses the new one.
    if (tableViewController)
        tableViewController->tilesNumInRow = iconsInRow;
    ChangeTab(currentTab);
}

void TabViewController::updateSelected() {
    // The pool is empty until the grid's first frame, when there is no highlight to refresh.
    if (tableViewController && !tableViewController->cachePool.empty())
        tableViewController->updateSelected();
}

void TabViewController::hideAllTabs() {
    if (colorPicker)
        colorPicker->SetActive(false);
    if (partsContainerTransform)
        partsContainerTransform->Object().SetActive(false);
}

void TabViewController::viewGridTab() {
    if (partsContainerTransform)
        partsContainerTransform->Object().SetActive(true);
}

void TabViewController::viewPaletteTab() {
    if (colorPicker)
        colorPicker->SetActive(true);
}

void TabViewController::showRGB() {
    for (engine::GameObject* row : RGBS)
        if (row)
            row->SetActive(true);
    if (hideRGBButton)
        hideRGBButton->SetActive(true);
    if (showRGBButton)
        showRGBButton->SetActive(false);
}

void TabViewController::hideRGB() {
    for (engine::GameObject* row : RGBS)
        if (row)
            row->SetActive(false);
    if (hideRGBButton)
        hideRGBButton->SetActive(false);
    if (showRGBButton)
        showRGBButton->SetActive(true);
}

void TabViewController::UpdatePointerPosition(int tabNum) {
    // currentTab serves as the old position, so this has to be called before ChangeTab. From tab 1
    // to tab 4 the second argument is 3.
    if (tabNum == currentTab || !tabPointer)
        return;
    tabPointer->MoveTo(padding + float(tabNum * iconsSize), float(std::abs(currentTab - tabNum)));
}

} // namespace ui
