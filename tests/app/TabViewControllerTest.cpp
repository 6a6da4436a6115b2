/*
 * Drives the editor's tab strip: where its buttons stand, which one is enlarged as selected, and
 * what a change of tab does to the current layer and the parts grid. The fixture builds an editor
 * on a small catalogue written once, and each test calls Start itself before it looks at the tabs.
 * Selection is read from the scale of the icons, separately from currentTab, because the two can
 * disagree after AddTab. Presses go through a ScriptRunner, while other tests call the controller
 * directly.
 */
#include "CatalogueFixture.h"
#include "engine/automation/ScriptRunner.h"
#include "model/Layers.h"
#include "ui/GridTab.h"
#include "ui/PointerController.h"
#include "ui/TabIcon.h"
#include "ui/TabViewController.h"
#include "ui/TableViewController.h"
#include "ui/Theme.h"

#include <gtest/gtest.h>

using apptest::CatalogueFixture;
using apptest::EditorHarness;

namespace {

// Three layers with grids: background, hat and eyes, each with a few previews.
class TabBarTest : public ::testing::Test {
protected:
    // The function-local statics write the folder on the first call and keep it until the program
    // ends, so the tests share it and must not change it. The lambda's result exists just to make
    // the writing happen once; fixture is declared first because the lambda fills it.
    static const CatalogueFixture& Catalogue() {
        static CatalogueFixture fixture;
        static bool written = [] {
            // The tabs follow the order of the parts in this list and not their z: hat is tab 1
            // and eyes tab 2, although eyes has the lower z.
            fixture.Xml(R"(<parts><part file="background" z="0" /><part file="hat" z="2" nullable="true" />
<part file="eyes" z="1" /></parts>)");
            for (const char* title : {"background", "hat", "eyes"})
                fixture.Previews(title, 0, 12);
            return true;
        }();
        (void)written;
        return fixture;
    }

    EditorHarness editor{Catalogue().folder.path};
    // Declared after editor because it is bound to an object of the editor's scene, which exists
    // before Start is called.
    ui::TabViewController& tabs = *editor.scene.tabViewController;

    // One scale for each tab in strip order: 1.18 marks a selected icon and 1 an unselected one.
    std::vector<float> Scales() const {
        std::vector<float> scales;
        for (const auto& tab : tabs.tabs)
            scales.push_back(tab->tabIcon->Transform->LocalScale().x);
        return scales;
    }
};

TEST_F(TabBarTest, ButtonsStandInARowAndTheStripGrowsWithEachTab) {
    editor.Start();
    ASSERT_EQ(tabs.tabs.size(), 3u);
    std::vector<float> xs;
    for (const auto& tab : tabs.tabs) {
        const engine::RectTransform& rect = tab->tabIcon->Object().Transform();
        xs.push_back(rect.LocalPosition().x);
        EXPECT_FLOAT_EQ(rect.LocalPosition().y, -116.5f);
        EXPECT_EQ(rect.GetRect().Size(), (engine::Vec2{200, 200}));
        EXPECT_EQ(rect.Object().Name(), "Icon " + tab->title);
    }
    // Each button takes its width of 200 and a gap of 20, after a first gap of 20: 20, 240, 460.
    // The strip closes with one more gap, 460 + 200 + 20 = 680.
    EXPECT_EQ(xs, (std::vector<float>{20, 240, 460}));
    EXPECT_FLOAT_EQ(tabs.iconsContainer->GetRect().width, 680);
    EXPECT_EQ(tabs.tabsNum, 3);
}

TEST_F(TabBarTest, AddTabMakesTheNewTabCurrentWithoutSelectingIt) {
    editor.Start();
    tabs.AddTab(std::make_unique<ui::GridTab>("extra", nullptr, nullptr, nullptr, std::vector<std::string>{}),
                [](const std::string&) {});
    EXPECT_EQ(tabs.currentTab, 3);
    EXPECT_EQ(Scales(), (std::vector<float>{1.18f, 1, 1, 1}));
    // AddTab has moved currentTab to 3 without touching the icon of tab 0. ChangeTab(1) therefore
    // resets tab 3, which was never enlarged, and enlarges tab 1, so two icons stay large.
    tabs.ChangeTab(1);
    EXPECT_EQ(Scales(), (std::vector<float>{1.18f, 1.18f, 1, 1})) << "only the tab at currentTab is deselected";
}

TEST_F(TabBarTest, StartSelectsTheFirstTabOnly) {
    editor.Start();
    EXPECT_EQ(tabs.currentTab, 0);
    EXPECT_EQ(Scales(), (std::vector<float>{1.18f, 1, 1}));
}

TEST_F(TabBarTest, HasTabComparesTitlesExactly) {
    editor.Start();
    EXPECT_TRUE(tabs.HasTab("background"));
    EXPECT_FALSE(tabs.HasTab("Background"));
    EXPECT_FALSE(tabs.HasTab("back"));
}

TEST_F(TabBarTest, PressingATabChangesTheLayerAndPressingItAgainRebuildsFromTheTop) {
    editor.Start();
    engine::ScriptRunner person(*editor.engine);
    person.TapObject("Icon hat");
    EXPECT_EQ(editor.scene.layers->currentLayer->title, "hat");
    EXPECT_EQ(tabs.currentTab, 1);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1.18f, 1}));
    EXPECT_EQ(editor.scene.tableViewController->contentTitle, "hat");

    // Moved away from the top by hand, so that the 0 below can come only from the rebuild.
    tabs.partsContainerTransform->SetLocalPosition({0, 300, 0});
    // A rebuild logs the tab's title, so one more "hat" means that the second press rebuilt the
    // grid exactly once.
    long before = editor.CountLogged("hat");
    person.TapObject("Icon hat");
    EXPECT_EQ(editor.CountLogged("hat"), before + 1);
    EXPECT_FLOAT_EQ(tabs.partsContainerTransform->LocalPosition().y, 0);
    EXPECT_EQ(Scales(), (std::vector<float>{1, 1.18f, 1}));
}

TEST_F(TabBarTest, UpdateTabRebuildsTheSameTabWithANewRowWidth) {
    editor.Start();
    tabs.ChangeTab(2);
    tabs.UpdateTab(5);
    tabs.UpdateTab(4);
    EXPECT_EQ(tabs.currentTab, 2);
    EXPECT_EQ(editor.scene.tableViewController->tilesNumInRow, 4);
    EXPECT_EQ(editor.scene.tableViewController->contentTitle, "eyes");
    // Four tiles in a row leave five gaps of 40 in the width of 1080: (1080 - 200) / 4 = 220.
    EXPECT_FLOAT_EQ(editor.scene.tableViewController->tileSize, (1080 - 40 * 5) / 4.0f);
}

TEST_F(TabBarTest, PointerSlidesTwentyTwoTabsASecond) {
    editor.Start();
    ui::PointerController& pointer = *tabs.tabPointer;
    // Set directly, without ChangeTab, to fix where the distance is counted from.
    // UpdatePointerPosition reads it but must leave it at 1, as the last check confirms.
    tabs.currentTab = 1;
    tabs.UpdatePointerPosition(1);
    EXPECT_LT(pointer.t, 0) << "the current tab moves nothing";
    tabs.UpdatePointerPosition(3);
    // c is the share of the way covered in a second: 22 tabs a second over the 2 tabs from 1 to 3
    // gives 22 / 2 = 11, so the slide lasts 1/11 s, about 0.091 s.
    EXPECT_FLOAT_EQ(pointer.c, 11);
    EXPECT_EQ(pointer.newPosition.x, 20 + 3 * 200);
    editor.engine.Frames(3); // 0.05 s of 2/22 s
    float halfway = pointer.cashTransform->AnchoredPosition().x;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 620);
    // Six frames make 0.1 s, more than the slide's 0.091 s, so the pointer stands exactly on its
    // target and t is negative again, which means at rest.
    editor.engine.Frames(3);
    EXPECT_FLOAT_EQ(pointer.cashTransform->AnchoredPosition().x, 620);
    EXPECT_LT(pointer.t, 0);
    EXPECT_EQ(tabs.currentTab, 1);
}

TEST_F(TabBarTest, RgbRowsShowAndHideWithTheirButtons) {
    auto make = [&](const char* name) -> engine::GameObject& { return editor.engine->CreateObject(name, editor.root); };
    engine::GameObject& row = make("R");
    engine::GameObject& show = make("show");
    engine::GameObject& hide = make("hide");
    // The null entry checks that showing and hiding pass over a missing row.
    tabs.RGBS = {&row, nullptr};
    tabs.showRGBButton = &show;
    tabs.hideRGBButton = &hide;
    tabs.showRGB();
    EXPECT_TRUE(row.ActiveSelf());
    EXPECT_TRUE(hide.ActiveSelf());
    EXPECT_FALSE(show.ActiveSelf());
    tabs.hideRGB();
    EXPECT_FALSE(row.ActiveSelf());
    EXPECT_FALSE(hide.ActiveSelf());
    EXPECT_TRUE(show.ActiveSelf());
}

TEST_F(TabBarTest, TabButtonsTakeTheThemeColoursAndPaletteTabsTheirMark) {
    // The shared catalogue has no colorize part, so this test writes its own. It is declared
    // before the harness that uses its folder, and so outlives it.
    CatalogueFixture catalogue;
    catalogue.Xml(R"(<parts><part file="skin" z="0" colorize="true" /></parts>)");
    catalogue.Previews("skin", 0, 2);
    EditorHarness painted(catalogue.folder.path);
    painted.Start();
    auto& all = painted.scene.tabViewController->tabs;
    // A single colorize part gives two tabs: its grid first and its palette second, and the
    // palette's icon alone carries the mark.
    ASSERT_EQ(all.size(), 2u);
    ui::TabIcon& grid = *all[0]->tabIcon;
    EXPECT_EQ(grid.BG->GetColor(), ui::Theme::IconBackground());
    EXPECT_EQ(grid.Border->GetColor(), ui::Theme::Border());
    EXPECT_EQ(grid.Icon->GetColor(), ui::Theme::Icon());
    EXPECT_FALSE(grid.Palette->ActiveSelf());
    EXPECT_TRUE(all[1]->tabIcon->Palette->ActiveSelf());
}

} // namespace
