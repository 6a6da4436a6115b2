#include "ui/PaletteTab.h"

#include "engine/Engine.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "ui/ColorPicker.h"
#include "ui/GridTab.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"

namespace ui {

bool PaletteTab::init = false;

PaletteTab::PaletteTab(const std::string& title, std::shared_ptr<engine::Sprite> iconSprite, PaletteLayer myLayer,
                       std::function<std::vector<engine::Color>()> colorsInUseFunction,
                       std::function<void(const std::string& tag)> paletteTagFunction, ColorPicker* colorPicker,
                       engine::RectTransform* colorsContainer, engine::Button* colorPrefab)
    : Tab(title, std::move(iconSprite)), myLayer(std::move(myLayer)),
      colorsInUseFunction(std::move(colorsInUseFunction)), paletteTagFunction(std::move(paletteTagFunction)),
      colorPicker(colorPicker), colorsContainer(colorsContainer), colorPrefab(colorPrefab) {}

PaletteTab::~PaletteTab() = default;

void PaletteTab::Select(TabViewController* _tabViewController) {
    Tab::Select(_tabViewController);
    tabViewController = _tabViewController;
    if (!tabViewController || tabViewController->Object().IsDestroyed())
        return;
    std::string tag = myLayer.tag;
    if (myLayer.multiselect) {
        std::vector<int> parts = myLayer.GetCurrentParts();
        if (parts.size() >= 2) {
            tabViewController->hideAllTabs();
            tabViewController->viewGridTab();
            selected.clear();
            for (int n : parts)
                selected.push_back("p/" + title + "_" + std::to_string(n));
            tempTab = std::make_unique<GridTab>(
                "temp_selected", nullptr, [this](int id) { ColorizePart(id); }, nullptr, selected);
            tempTab->tabIcon = tabIcon;
            tabViewController->OpenTab(*tempTab);
            // These are the person's own chosen parts: none is locked, though no counter names this grid.
            if (tabViewController->tableViewController)
                tabViewController->tableViewController->OnAllUnlocked();
            return;
        }
        if (parts.size() == 1)
            tag = title + "_" + std::to_string(parts.front());
    }
    OpenPalette(tag);
}

void PaletteTab::ColorizePart(int id) {
    if (id < 0 || size_t(id) >= selected.size())
        return;
    OpenPalette(selected[id].substr(2));
}

void PaletteTab::AddColorButton(engine::Color color) {
    engine::Engine& engine = colorPrefab->GetEngine();
    engine::Button& button = engine.Instantiate(*colorPrefab, &colorsContainer->Object());
    button.Object().SetActive(true);
    if (auto* image = button.Object().GetComponent<engine::Image>())
        image->SetColor(color);
    if (auto* label = button.Object().GetComponentInChildren<engine::Label>(true))
        label->SetText(std::to_string(int(color.r * 255)) + "\n" + std::to_string(int(color.g * 255)) + "\n" +
                       std::to_string(int(color.b * 255)));
    button.onClick.AddListener([this, color] {
        if (colorPicker)
            colorPicker->SetColor(color);
    });
}

void PaletteTab::OpenPalette(const std::string& tag) {
    if (colorsContainer && colorPrefab && colorsInUseFunction) {
        engine::GameObject& container = colorsContainer->Object();
        for (size_t i = 0; i < container.ChildCount(); ++i)
            container.GetEngine().Destroy(container.Child(i));
        for (engine::Color color : colorsInUseFunction())
            AddColorButton(color);
    }
    if (paletteTagFunction)
        paletteTagFunction(tag);
    if (tabViewController) {
        tabViewController->hideAllTabs();
        tabViewController->viewPaletteTab();
    }
    engine::Color c = myLayer.GetColor(tag);
    if (!colorPicker)
        return;
    if (init) {
        colorPicker->SetColor(c);
    } else {
        init = true;
        colorPicker->StartTask(ShowColor(c, 0.00001f));
    }
}

engine::Task PaletteTab::ShowColor(engine::Color color, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    colorPicker->SetColor(color);
}

} // namespace ui
