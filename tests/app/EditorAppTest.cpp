// The editor end to end: the app run headless in-process on a catalogue of four layers with many parts,
// driven like a person.

#include "AppTestKit.h"
#include "CatalogueFixture.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/backend/Display.h"
#include "engine/gui/Image.h"
#include "model/Layers.h"

#include <gtest/gtest.h>

namespace {

// Builds one small catalogue on disk, starts a headless app on it for each EditorApp test, and
// moves that app on by script: frames, taps, drags and waits. Results are read back from the
// stored settings, the log lines and the screen rectangles of objects found by name. Every test
// runs two frames before it looks anything up. The final test starts the app with its default
// options instead, so it checks the built resources rather than the small catalogue.
struct CatalogueLayer {
    const char* title;
    int parts;
};
// The counts cover the cases of halving: 30 gives 15, 41 rounds down to 20, 7 to 3, and 1 would
// give 0 and so needs the minimum of one. The order also sets each layer's z, from 0 for the
// background to 3 for the mouth.
const CatalogueLayer kLayers[] = {{"background", 30}, {"hair", 41}, {"eyes", 7}, {"mouth", 1}};

// The files are written on the first call only, and later calls return the same fixture. Being
// static, it outlives each test, so the folder path handed to the app stays valid.
const apptest::CatalogueFixture& FourLayers() {
    static apptest::CatalogueFixture fixture;
    // Initialised by calling the lambda at once, which is what limits the writing to one time. It
    // must come after the fixture that it fills.
    static bool written = [] {
        std::string xml = "<parts>";
        int z = 0;
        for (const CatalogueLayer& layer : kLayers) {
            xml += "<part file=\"" + std::string(layer.title) + "\" z=\"" + std::to_string(z++) + "\" />";
            fixture.Previews(layer.title, 0, layer.parts);
            fixture.Images(layer.title, layer.parts);
        }
        fixture.Xml(xml + "</parts>");
        fixture.Png("MediaIcon");
        return true;
    }();
    (void)written;
    return fixture;
}

class EditorApp : public ::testing::Test {
protected:
    // googletest makes a new fixture object for each test, so each test starts its own app. The
    // lambda points it at the shared catalogue folder.
    apptest::AppRun app{[](launch::LaunchOptions& options) { options.assetsFolder = FourLayers().folder.path; }};

    // Counts whole lines that are equal, so a longer line that merely contains "hair" does not add
    // to the count for "hair".
    long CountLogged(const std::string& line) const {
        auto lines = app.LogLines();
        return std::count(lines.begin(), lines.end(), line);
    }
    // The preview sprite names of the grid cells in view, top row first.
    std::vector<std::string> ShownPreviews() {
        engine::Rect view = app.Find("tableViewController")->Transform().ScreenRect();
        std::vector<std::pair<engine::Vec2, std::string>> cells;
        // Goes through the objects named "Icon" by index until a lookup finds none, so the number
        // of cells need not be known.
        for (size_t k = 0;; ++k) {
            engine::GameObject* cell = app.Find("Icon", k);
            if (!cell)
                break;
            engine::GameObject& preview = cell->Child(0);
            auto* image = preview.GetComponent<engine::Image>();
            engine::Rect rect = cell->Transform().ScreenRect();
            // A cell counts as in view when any of its height overlaps the grid, even partly; one
            // that only touches the edge does not.
            bool inView = rect.y + rect.height > view.y && rect.y < view.y + view.height;
            if (preview.ActiveSelf() && image->GetSprite() && inView)
                cells.push_back({cell->Transform().ScreenRect().Min(), image->GetSprite()->Name()});
        }
        // Lookup order need not be screen order, so the cells are sorted by y, then by x. The y
        // values are compared exactly: cells of one row must share the same y to come out left to
        // right.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
        });
        std::vector<std::string> names;
        for (const auto& cell : cells)
            names.push_back(cell.second);
        return names;
    }
};

TEST_F(EditorApp, FirstStartStoresHalfOfEveryLayerAndAtLeastOneAsUnlocked) {
    app.Script().Frames(2);
    // The default of -1 can never equal an expected count, so a missing key fails the check.
    for (const CatalogueLayer& layer : kLayers)
        EXPECT_EQ(app.Engine().GetSettings().GetInt("unlocks-" + std::string(layer.title), -1),
                  std::max(layer.parts / 2, 1))
            << layer.title;
    app.Restart();
    app.Script().Frames(2);
    EXPECT_EQ(app.Engine().GetSettings().GetInt("unlocks-hair", -1), 20) << "kept on the next start";
    // No layer is first seen again (the one-part mouth keeps its 1); the eyes still have locked parts.
    EXPECT_EQ(app.Find("Layers")->GetComponent<model::Layers>()->HasNewContent, 1);
}

TEST_F(EditorApp, LandscapePutsTheAvatarOnTheRightAndTheGridGetsFourCellsARow) {
    app.Script().Frames(2);
    // Choosing the hair tab logs "hair" once before the resize, so the count of 2 at the end
    // leaves exactly one for the rebuild.
    app.Script().Tap(app.Find("Icon hair")->Transform().ScreenRect().Center());
    app.Script().Frames(1);
    app.Engine().GetDisplay().Resize(1920, 1080);
    app.Script().Frames(2);
    engine::Rect avatar = app.Find("AvatarArea")->Transform().ScreenRect();
    engine::Rect grid = app.Find("tableViewController")->Transform().ScreenRect();
    engine::Rect strip = app.Find("BannerStrip")->Transform().ScreenRect();
    EXPECT_NEAR(avatar.x + avatar.width, 1920, 1);
    EXPECT_GE(avatar.y, 0);
    EXPECT_LE(avatar.y + avatar.height, strip.y + 1) << "above the banner strip";
    EXPECT_LE(grid.x + grid.width, avatar.x + 1);
    std::vector<std::string> shown = ShownPreviews();
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.at(4), "hair_4");
    // Match 4 is taken as the first grid cell, so the fifth is at 4 + 4. With four cells a row it
    // must sit under the first: same x, larger y.
    engine::Rect fifth = app.Find("Icon", 4 + 4)->Transform().ScreenRect();
    engine::Rect first = app.Find("Icon", 4)->Transform().ScreenRect();
    EXPECT_NEAR(fifth.x, first.x, 1) << "the fifth element starts the second row";
    EXPECT_GT(fifth.y, first.y);
    EXPECT_EQ(CountLogged("hair"), 2) << "the tab is rebuilt once for the new screen";
}

TEST_F(EditorApp, TheEnlargedSelectedTabKeepsClearOfTheStripsBorder) {
    app.Script().Frames(2);
    for (const char* tab : {"Icon background", "Icon hair"}) {
        app.Script().TapObject(tab);
        app.Script().Frames(1);
        engine::Rect strip = app.Find("tabViewController")->Transform().ScreenRect();
        engine::Rect selected = app.Find(tab)->FindChild("Transform")->FindChild("BG")->Transform().ScreenRect();
        // The strip draws its outline along its edges: the enlarged tab keeps 12 units (pixels here) off it.
        EXPECT_GE(selected.y, strip.y + 12) << tab;
        EXPECT_LE(selected.y + selected.height, strip.y + strip.height - 12) << tab;
        EXPECT_GE(selected.x, strip.x + 12) << tab;
    }
}

TEST_F(EditorApp, StartsOnTheBackgroundAndSwitchesTabs) {
    app.Script().Frames(2);
    EXPECT_TRUE(app.Logged("background"));
    std::vector<std::string> shown = ShownPreviews();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "MediaIcon");
    // On the background tab the "MediaIcon" cell takes the first place, so the parts start at
    // index 1. The hair tab has no such cell and starts with "hair_0".
    EXPECT_EQ(shown.at(1), "background_0");

    engine::Vec2 hairTab = app.Find("Icon hair")->Transform().ScreenRect().Center();
    app.Script().Tap(hairTab);
    app.Script().Frames(1);
    EXPECT_TRUE(app.Logged("hair"));
    EXPECT_EQ(ShownPreviews().front(), "hair_0");
    // Compared exactly, one frame after the tap: the scale must already have its final value by
    // then.
    EXPECT_EQ(app.Find("Icon hair")->Child(0).Transform().LocalScale().x, 1.18f);
    EXPECT_EQ(app.Find("Icon background")->Child(0).Transform().LocalScale().x, 1);
}

TEST_F(EditorApp, DraggingTheGridMovesOneRowPerPitchAndDraggingBackRestoresIt) {
    app.Script().Frames(2);
    app.Script().Tap(app.Find("Icon hair")->Transform().ScreenRect().Center());
    app.Script().Frames(1);
    std::vector<std::string> atTop = ShownPreviews();
    engine::Rect grid = app.Find("tableViewController")->Transform().ScreenRect();
    float x = grid.x + grid.width / 2;
    // Three pitches of 208 units; the canvas scale is 1 on the 1080 x 1920 screen.
    app.Script().Drag({x, grid.y + grid.height - 10}, {x, grid.y + grid.height - 10 - 3 * 208}, 1.0);
    app.Script().Wait(2);
    long ups = CountLogged("MOVE UP!");
    EXPECT_GE(ups, 3);
    EXPECT_EQ(CountLogged("MOVE DOWN!"), 0);
    std::vector<std::string> scrolled = ShownPreviews();
    ASSERT_FALSE(scrolled.empty());
    EXPECT_NE(scrolled, atTop);
    // Portrait rows hold five cells, so after 3 moves the first one in view is "hair_15".
    EXPECT_EQ(scrolled.front(), "hair_" + std::to_string(5 * ups)) << "one row scrolled out of view per move";

    // Eight pitches back, more than the three dragged before, so that the grid reaches the top
    // even if it ran on after the first drag.
    app.Script().Drag({x, grid.y + 10}, {x, grid.y + 10 + 8 * 208}, 1.0);
    app.Script().Wait(2);
    // An elastic overshoot past the top may leave one extra row moved up: it stays out of view, and the
    // next upward pitch moves it back.
    EXPECT_LE(CountLogged("MOVE DOWN!") - ups, 1);
    EXPECT_GE(CountLogged("MOVE DOWN!"), ups);
    EXPECT_EQ(ShownPreviews(), atTop);
}

TEST(ShippedCatalogue, FirstStartUnlocksHalfOfEveryLayerAtLeastOneAndShowsTheBackgroundGrid) {
    apptest::AppRun app;
    app.Script().Frames(2);
    auto* layers = app.Find("Layers")->GetComponent<model::Layers>();
    ASSERT_GT(layers->layersDictionary.Count(), 0u) << "the built resources hold the catalogue";
    for (const auto& [title, layer] : layers->layersDictionary) {
        EXPECT_GT(layer->partsNum, 0) << title;
        EXPECT_EQ(app.Engine().GetSettings().GetInt("unlocks-" + title, -1), std::max(layer->partsNum / 2, 1)) << title;
    }
    EXPECT_EQ(layers->currentLayer->title, "background");
    auto* gallery = app.Find("Icon", 5)->Child(0).GetComponent<engine::Image>();
    ASSERT_NE(gallery->GetSprite(), nullptr);
    EXPECT_EQ(gallery->GetSprite()->Name(), "MediaIcon");
    for (const model::Layer* leaf : layers->loadedParts) {
        // A nullable layer may show no part at all, so only the others must have their "_0"
        // object.
        if (leaf->nullable)
            continue;
        EXPECT_NE(app.Find(leaf->title + "_0"), nullptr) << leaf->title << " shows its first part";
    }
}

} // namespace
