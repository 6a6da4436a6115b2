/*
 * Shows on screen which control has the keyboard focus and gives tabs and grid cells readable
 * names. Build makes a ring and a caption that start hidden, hands them to KeyboardFocus, and
 * links TabKeys to that focus and the tab strip. The names come from functions that run when a
 * label is asked for, so they follow the hub's current layer. Those functions hold the engine by
 * reference and the hub by pointer, so both must outlive them.
 */
#include "scene/FocusRingBuilder.h"

#include "engine/Engine.h"
#include "engine/gui/Image.h"
#include "engine/gui/KeyboardFocus.h"
#include "engine/gui/Label.h"
#include "model/Layers.h"
#include "scene/InterfaceArt.h"
#include "scene/SceneText.h"
#include "ui/TabKeys.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"
#include "ui/Theme.h"

namespace scene {

namespace {

const std::string backgroundTitle = "background";

constexpr engine::Vec2 captionSize{640, 76};

// The tabs say which layer they show; a palette tab, that it colours it.
void NameTabs(engine::Engine& engine, ui::TabViewController& tabs) {
    tabs.tabLabel = [&engine](const ui::Tab& tab) {
        std::string layer = SceneText::LayerName(engine, tab.title);
        return tab.isPalette() ? SceneText::Text(engine, localization::Keys::colorlabel, {layer}) : layer;
    };
}

// A cell says its layer and the part's number from 1; the background's first cell is the gallery. The
// grid of a palette's chosen parts counts them in the current layer.
void NameCells(engine::Engine& engine, model::Layers& layers, ui::TableViewController& grid) {
    model::Layers* hub = &layers;
    grid.cellLabel = [&engine, hub](const std::string& title, int element) {
        bool background = title == backgroundTitle;
        if (background && element == 0)
            return SceneText::Text(engine, localization::Keys::gallerypicture);
        // A title that the layers dictionary does not know is taken for a palette's, and the
        // current layer gives the name; with no current layer the title itself is used.
        const std::string& layer = hub->currentLayer && !hub->layersDictionary.ContainsKey(title)
                                       ? hub->currentLayer->title
                                       : title;
        // The gallery takes element 0 of the background's grid, so element 3 is part 3 there but
        // part 4 in another grid.
        int number = background ? element : element + 1;
        return SceneText::Text(engine, localization::Keys::partlabel,
                               {SceneText::LayerName(engine, layer), std::to_string(number)});
    };
}

} // namespace

engine::KeyboardFocus& FocusRingBuilder::Build(engine::GameObject& canvas, InterfaceArt& art, model::Layers& layers,
                                               ui::TabViewController& tabs, ui::TableViewController& grid) {
    engine::Engine& engine = canvas.GetEngine();
    // The holder stays active because it carries the components; the ring and the caption are
    // switched off separately.
    engine::GameObject& holder = engine::Widgets::FillingChild(canvas, "KeyboardFocus");
    engine::GameObject& ring = engine.CreateObject("FocusRing", &holder);
    engine::Widgets::AddImage(ring, art.Get("focus_ring"), engine::Color::White());
    ring.SetActive(false);
    // Created after the ring, so that the caption draws over it where they overlap.
    engine::GameObject& caption = engine.CreateObject("FocusCaption", &holder);
    caption.Transform().SetSizeDelta(captionSize);
    // The theme's button text colour serves as the plate here, under white letters.
    engine::Widgets::AddImage(caption, art.Get("progress_fill"), ui::Theme::ButtonText());
    engine::TextStyle style = SceneText::Style(34);
    style.color = engine::Color::White();
    style.bold = true;
    style.wrap = false;
    engine::Label& text = engine::Widgets::FillingLabel(caption, "FocusLabel", "", style, 14);
    caption.SetActive(false);

    auto& focus = holder.AddComponent<engine::KeyboardFocus>();
    focus.ring = &ring.Transform();
    focus.caption = &caption.Transform();
    focus.captionText = &text;
    auto& tabKeys = holder.AddComponent<ui::TabKeys>();
    tabKeys.tabViewController = &tabs;
    tabKeys.focus = &focus;
    NameTabs(engine, tabs);
    NameCells(engine, layers, grid);
    return focus;
}

} // namespace scene
