// The grid's selection mark follows what the avatar shows, on layers whose parts are drawn by child
// layers too: a first start gives the children part 0 while the parent's own selection stays empty.

#include "AppTestKit.h"
#include "CatalogueFixture.h"

#include "engine/automation/ScriptRunner.h"
#include "engine/io/FileIO.h"
#include "model/Layers.h"
#include "ui/TableCell.h"
#include "ui/TableViewController.h"

#include <gtest/gtest.h>

namespace {

// A background, the composite "eyes" (drawn by two child layers) and the nullable composite "hat".
const apptest::CatalogueFixture& CompositeCatalogue() {
    static apptest::CatalogueFixture fixture;
    static bool written = [] {
        fixture.Xml(R"(<parts>
  <part file="background" z="0" />
  <part file="eyes" z="5" tag="iris"><part file="eyes_white" z="5" /><part file="eyes_iris" z="6" tag="iris" /></part>
  <part file="hat" z="8" nullable="true"><part file="hat_back" z="1" /><part file="hat_front" z="9" /></part>
</parts>)");
        fixture.Previews("background", 0, 3);
        fixture.Images("background", 3);
        for (const char* title : {"eyes", "hat"})
            fixture.Previews(title, 0, 6);
        for (const char* title : {"eyes_white", "eyes_iris", "hat_back", "hat_front"})
            fixture.Images(title, 6);
        fixture.Png("MediaIcon");
        return true;
    }();
    (void)written;
    return fixture;
}

class SelectionMark : public ::testing::Test {
protected:
    std::unique_ptr<apptest::AppRun> app;

    // Starts the editor; `autosave`, when given, is the avatar file an earlier run left.
    void Start(const std::string& autosave = "") {
        app = std::make_unique<apptest::AppRun>([&](launch::LaunchOptions& options) {
            options.assetsFolder = CompositeCatalogue().folder.path;
            if (!autosave.empty())
                enginetest::WriteFileAtomically(options.dataFolder / "autoSave.avatar", autosave);
        });
        app->Script().Frames(2);
    }
    void Restart() {
        app->Restart();
        app->Script().Frames(2);
    }
    void OpenTab(const std::string& title) {
        app->Script().TapObject("Icon " + title);
        app->Script().Frames(1);
    }
    ui::TableViewController& Grid() {
        return *app->Find("tableViewController")->GetComponent<ui::TableViewController>();
    }
    // The grid indexes of the cells in view that show the highlight.
    std::vector<int> Marked() {
        std::vector<int> marked;
        for (const ui::TableCell* cell : Grid().cachePool)
            if (cell->image->Object().ActiveInHierarchy() && cell->selecter->Enabled())
                marked.push_back(cell->currentNumber);
        return marked;
    }
    void TapCell(int gridIndex) {
        for (ui::TableCell* cell : Grid().cachePool)
            if (cell->currentNumber == gridIndex && cell->image->Object().ActiveInHierarchy()) {
                app->Script().Tap(cell->Object().Transform().ScreenRect().Center());
                app->Script().Frames(1);
                return;
            }
        FAIL() << "no cell shows grid index " << gridIndex;
    }
    model::Layer& LayerNamed(const std::string& title) {
        return *app->Find("Layers")->GetComponent<model::Layers>()->layersDictionary.Find(title);
    }
    std::string Autosave() const {
        return engine::ReadFileText(app->DataFolder() / "autoSave.avatar").value_or("<missing>");
    }
};

TEST_F(SelectionMark, AFirstStartMarksThePartThatAParentsChildrenShow) {
    Start();
    ASSERT_TRUE(LayerNamed("eyes").GetCurrentParts().empty());
    OpenTab("eyes");
    EXPECT_EQ(Marked(), std::vector<int>{0});
    OpenTab("hat");
    EXPECT_TRUE(Marked().empty()) << "a nullable composite starts empty, children included";

    // The autosave holds the parent's own empty list as before, and the next start marks part 0 again.
    Restart();
    EXPECT_NE(Autosave().find("{\"title\" : \"eyes\", \"parts\" : []}"), std::string::npos) << Autosave();
    OpenTab("eyes");
    EXPECT_EQ(Marked(), std::vector<int>{0});
    TapCell(2);
    EXPECT_EQ(Marked(), std::vector<int>{2});
    EXPECT_EQ(LayerNamed("eyes").GetCurrentParts(), std::vector<int>{2});
}

TEST_F(SelectionMark, AnEarlierAutosaveWithTheParentsPartLoadsAndIsMarkedAsBefore) {
    Start(R"({"parts": [{"title": "eyes", "parts": [1]}, {"title": "hat", "parts": [2]}]})");
    EXPECT_EQ(LayerNamed("eyes").GetCurrentParts(), std::vector<int>{1});
    EXPECT_EQ(LayerNamed("eyes").childs.front()->GetCurrentParts(), std::vector<int>{1});
    OpenTab("eyes");
    EXPECT_EQ(Marked(), std::vector<int>{1});
    OpenTab("hat");
    EXPECT_EQ(Marked(), std::vector<int>{2});
    TapCell(2);
    EXPECT_TRUE(Marked().empty()) << "a second press takes the hat off, children included";
}

} // namespace
