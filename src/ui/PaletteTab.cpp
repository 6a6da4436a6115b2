/*
 * Leads from a selected layer to a palette for one colour tag. Select opens the palette directly,
 * or first shows a temporary grid when a multi-select layer has two or more parts chosen; a press
 * there reaches OpenPalette through ColorizePart. OpenPalette rebuilds the colour buttons, reports
 * the tag, switches the view and loads the tag's colour into the picker. The strings in `selected`
 * link grid positions to tags, so their order must match the grid's.
 */
#include "ui/PaletteTab.h"

#include "engine/Engine.h"
#include "engine/gui/AccessibilityLabel.h"
#include "engine/gui/Button.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "ui/ColorPicker.h"
#include "ui/GridTab.h"
#include "ui/HexColor.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"
#include "ui/Theme.h"

namespace ui {

bool PaletteTab::init = false;

namespace {

// The red, green and blue channels on three lines, rounded to 0-255 as the colour picker shows them.
std::string ChannelsText(engine::Color color) {
    using engine::Color;
    return std::to_string(Color::ToByte(color.r)) + "\n" + std::to_string(Color::ToByte(color.g)) + "\n" +
           std::to_string(Color::ToByte(color.b));
}

// Dark text on a light swatch, white on a dark one; a see-through colour shows the white panel through.
engine::Color TextColorOn(engine::Color color) {
    // Blends the channel over white by its alpha: black at alpha 0.25 shows as 0.75, so it counts
    // as light and gets dark text.
    auto shown = [&color](float channel) { return channel * color.a + (1 - color.a); };
    float luminance = 0.2126f * shown(color.r) + 0.7152f * shown(color.g) + 0.0722f * shown(color.b);
    return luminance > 0.55f ? Theme::ButtonText() : engine::Color::White();
}

} // namespace

PaletteTab::PaletteTab(const std::string& title, std::shared_ptr<engine::Sprite> iconSprite, PaletteLayer myLayer,
                       std::function<std::vector<engine::Color>()> colorsInUseFunction,
                       std::function<void(const std::string& tag)> paletteTagFunction, ColorPicker* colorPicker,
                       engine::RectTransform* colorsContainer, engine::Button* colorPrefab)
    : Tab(title, std::move(iconSprite)), myLayer(std::move(myLayer)),
      colorsInUseFunction(std::move(colorsInUseFunction)), paletteTagFunction(std::move(paletteTagFunction)),
      colorPicker(colorPicker), colorsContainer(colorsContainer), colorPrefab(colorPrefab) {}

// Defined here because destroying the unique_ptr needs the full GridTab type, which the header
// only declares.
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
            // The picture's name is "p/" followed by the part's colour tag: title "hat" and part 3
            // give "p/hat_3".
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
        // A single chosen part needs no grid, so its own tag is used. With none chosen the layer's
        // tag stays.
        if (parts.size() == 1)
            tag = title + "_" + std::to_string(parts.front());
    }
    OpenPalette(tag);
}

void PaletteTab::ColorizePart(int id) {
    if (id < 0 || size_t(id) >= selected.size())
        return;
    // Dropping the two characters of "p/" leaves the tag: "p/hat_3" becomes "hat_3".
    OpenPalette(selected[id].substr(2));
}

void PaletteTab::AddColorButton(engine::Color color) {
    engine::Engine& engine = colorPrefab->GetEngine();
    engine::Button& button = engine.Instantiate(*colorPrefab, &colorsContainer->Object());
    button.Object().SetActive(true);
    if (auto* image = button.Object().GetComponent<engine::Image>())
        image->SetColor(color);
    if (auto* label = button.Object().GetComponentInChildren<engine::Label>(true)) {
        label->SetText(ChannelsText(color));
        label->SetColor(TextColorOn(color));
    }
    // The colour is copied into the listener, but the picker is reached through this tab, so the
    // tab must outlive its buttons' presses.
    button.onClick.AddListener([this, color] {
        if (colorPicker)
            colorPicker->PickColor(color);
    });
    // Named as the picker's hex field writes the colour, rather than by its three numbers.
    engine::AccessibilityLabel::Set(button.Object(), HexColor::Format(color));
}

void PaletteTab::OpenPalette(const std::string& tag) {
    // Without a container, a prefab or a colour source the buttons are left as they are, and the
    // tag and the picker are still updated.
    if (colorsContainer && colorPrefab && colorsInUseFunction) {
        engine::GameObject& container = colorsContainer->Object();
        for (size_t i = 0; i < container.ChildCount(); ++i)
            container.GetEngine().Destroy(container.Child(i));
        for (engine::Color color : colorsInUseFunction())
            AddColorButton(color);
    }
    // The tag is reported before the picker receives its colour, so that the colours it sends from
    // then on go to the new tag.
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
        // Only the first palette opened sets its colour after a short wait. The task runs on the
        // picker but reads `colorPicker` through this tab, which must therefore live until the
        // wait is over.
        colorPicker->StartTask(ShowColor(c, 0.00001f));
    }
}

engine::Task PaletteTab::ShowColor(engine::Color color, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    colorPicker->SetColor(color);
}

} // namespace ui
