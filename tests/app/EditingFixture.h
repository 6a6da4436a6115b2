#pragma once

#include "AppTestKit.h"
#include "CatalogueFixture.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Image.h"
#include "engine/image/Sprite.h"
#include "model/Layers.h"
#include "ui/TableCell.h"
#include "ui/TableViewController.h"
#include "ui/Utils.h"

#include <gtest/gtest.h>

#include <sstream>

namespace apptest {

// A catalogue of five layers for the editing tests, six parts in most, so that the first start unlocks
// three of each: the background; a colourable "hair"; "earrings", multi-select with its own colours;
// "hat", which shares the hair's colour tag; and "scar", which has no parts at all.
inline const CatalogueFixture& EditingCatalogue() {
    static CatalogueFixture fixture;
    static bool written = [] {
        fixture.Xml(R"(<parts>
  <part file="background" z="0" />
  <part file="hair" z="2" colorize="true" />
  <part file="earrings" z="3" multiselect="true" colorize="true" />
  <part file="hat" z="4" nullable="true" tag="hair" />
  <part file="scar" z="5" />
</parts>)");
        for (const char* title : {"background", "hair", "earrings", "hat"}) {
            fixture.Previews(title, 0, 6);
            fixture.Images(title, 6);
        }
        fixture.Png("MediaIcon");
        return true;
    }();
    (void)written;
    return fixture;
}

// Runs script lines in the app; fails the test with the runner's errors when one fails.
inline void RunScript(AppRun& app, const std::string& script) {
    std::istringstream lines(script);
    std::ostringstream errors;
    ASSERT_EQ(app.Script().Run(lines, "test", errors), 0) << errors.str();
}

// What the editor shows of one layer: its parts and each image's sprite and colour.
inline std::string ShownOf(const model::Layer& layer) {
    std::string shown = model::Layers::PrintArray(layer.GetCurrentParts());
    for (const engine::Image* image : layer.images)
        shown += " [" + (image->GetSprite() ? image->GetSprite()->Name() : "") + " " +
                 ui::Utils::ColorToArray(image->GetColor()) + "]";
    return shown;
}

// What the editor shows: every drawn layer's title and what it shows.
inline std::vector<std::string> ShownAvatar(const model::Layers& layers) {
    std::vector<std::string> shown;
    for (const model::Layer* layer : layers.loadedParts)
        shown.push_back(layer->title + ":" + ShownOf(*layer));
    return shown;
}

// The app headless on the editing catalogue, with a gallery folder of its own, and helpers that act on the
// grid as a person would.
class EditingApp : public ::testing::Test {
protected:
    AppRun app{[](launch::LaunchOptions& options) {
        options.assetsFolder = EditingCatalogue().folder.path;
        options.galleryFolder = options.dataFolder.parent_path() / "gallery";
    }};

    void SetUp() override {
        BeforeStart();
        app.Script().Frames(2);
    }
    // Runs before the editor's first frame, when the hub has not built its tabs yet.
    virtual void BeforeStart() {}

    model::Layers& Hub() { return *app.Find("Layers")->GetComponent<model::Layers>(); }
    model::Layer& LayerNamed(const std::string& title) { return *Hub().layersDictionary.Find(title); }
    ui::TableViewController& Grid() {
        return *app.Find("tableViewController")->GetComponent<ui::TableViewController>();
    }

    void OpenTab(const std::string& title) {
        app.Script().TapObject("Icon " + title);
        app.Script().Frames(1);
    }
    // The grid cell that shows the grid index, found among the pool's cells in view.
    ui::TableCell* Cell(int gridIndex) {
        for (ui::TableCell* cell : Grid().cachePool)
            if (cell->currentNumber == gridIndex && cell->image->Object().ActiveInHierarchy())
                return cell;
        return nullptr;
    }
    // Taps the cell of a grid index on the current tab; fails the test when it is not in view.
    void TapCell(int gridIndex) {
        ui::TableCell* cell = Cell(gridIndex);
        ASSERT_NE(cell, nullptr) << "no cell shows grid index " << gridIndex;
        app.Script().Tap(cell->Object().Transform().ScreenRect().Center());
        app.Script().Frames(1);
    }
    bool Shown(const std::string& name) { return app.Find(name) != nullptr; }
    void Run(const std::string& script) { RunScript(app, script); }
    std::vector<std::string> Shown() { return ShownAvatar(Hub()); }
};

} // namespace apptest
