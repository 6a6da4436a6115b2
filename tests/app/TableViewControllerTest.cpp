/*
 * Checks the parts grid, which shows a list through a fixed pool of 40 cells, 8 rows of 5, by
 * moving whole rows from one end of the pool to the other as the content scrolls. Fill hands the
 * grid its content, a scroll or a drag then moves the rows, and the tests read the result from
 * cachePool, whose order follows the rows from top to bottom. The first pool row starts hidden
 * above the content, so right after a Fill element n sits at pool index 5 + n. The other tests
 * cover locked and selected cells, presses and the fading scroll indicator.
 */
#include "CatalogueFixture.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/gui/Canvas.h"
#include "ui/TabViewController.h"
#include "ui/TableCell.h"
#include "ui/TableViewController.h"
#include "ui/Theme.h"

#include <gtest/gtest.h>
#include <set>

using apptest::CatalogueFixture;
using apptest::EditorHarness;
using ui::TableCell;

namespace {

// A grid 1080 units wide (the portrait editor on a 1080 x 1920 screen) with previews of 40 "hat" parts.
class PartsGridTest : public ::testing::Test {
protected:
    // Written on the first call and then shared by the tests of this class, which must leave the
    // folder as it is.
    static const CatalogueFixture& Catalogue() {
        static CatalogueFixture fixture;
        static bool written = [] {
            fixture.Xml(R"(<parts><part file="hat" z="1" nullable="true" /></parts>)");
            fixture.Previews("hat", 0, 40);
            return true;
        }();
        (void)written;
        return fixture;
    }

    EditorHarness editor{Catalogue().folder.path};
    ui::TableViewController& grid = *editor.scene.tableViewController;
    std::vector<int> clicks;

    void SetUp() override { editor.Start(); }

    // The title also chooses the "unlocks-" setting that applies, while the paths name hat
    // previews whatever the title. Without a selected function the grid gets an empty one. Pressed
    // element numbers collect in clicks.
    void Fill(const std::string& title, int count, std::function<bool(int)> selected = nullptr) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back("p/hat_" + std::to_string(i));
        grid.SetContent(
            title, paths, [this](int n) { clicks.push_back(n); }, std::move(selected));
    }
    // The element numbers of the pool's cells whose preview is shown, in pool order.
    std::vector<int> ShownNumbers() const {
        std::vector<int> numbers;
        for (const TableCell* cell : grid.cachePool)
            if (cell->image->Object().ActiveSelf())
                numbers.push_back(cell->currentNumber);
        return numbers;
    }
    // The rows follow the content's position, so it has to be set before Scroll is called. The 0.5
    // passed to Scroll is the scroll position from 0 at the bottom to 1 at the top, which places
    // the indicator.
    void ScrollContentTo(float y) {
        grid.partsContainerTransform->SetLocalPosition({0, y, 0});
        grid.Scroll({0, 0.5f});
    }
    // For checks on which elements are shown, whatever their order: a row moved back to the top
    // holds its numbers from right to left.
    static std::vector<int> Sorted(std::vector<int> numbers) {
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }
    // The end is left out: Range(0, 35) is 0 to 34.
    static std::vector<int> Range(int from, int to) {
        std::vector<int> numbers;
        for (int i = from; i < to; ++i)
            numbers.push_back(i);
        return numbers;
    }
};

TEST_F(PartsGridTest, GeometryFollowsTheContentWidth) {
    Fill("hat", 23);
    // Five tiles and six gaps of 40 fill the width: (1080 - 240) / 5 = 168, and a tile with its
    // gap makes the row pitch of 208. The 23 elements need 5 rows, so the content is 5 * 208 + 40
    // = 1080 high.
    EXPECT_FLOAT_EQ(grid.tileSize, 168);
    EXPECT_FLOAT_EQ(grid.cellSize, 208);
    EXPECT_FLOAT_EQ(grid.scrollRectHeight, 1080);
    EXPECT_FLOAT_EQ(grid.partsContainerTransform->GetRect().height, 1080);
    // Index 6 is element 1, since the hidden row takes the first five cells: second column, first
    // visible row.
    const engine::RectTransform& second = *grid.cachePool.at(6)->transform;
    EXPECT_EQ(second.LocalPosition().XY(), (engine::Vec2{40 + 208, -40}));
    EXPECT_EQ(second.GetRect().Size(), (engine::Vec2{168, 168}));
    EXPECT_EQ(grid.cachePool.at(6)->transform->Object().Name(), "Icon");
}

TEST_F(PartsGridTest, PoolIsFortyCellsWithAHiddenRowAboveTheContent) {
    Fill("hat", 40);
    ASSERT_EQ(grid.cachePool.size(), 40u);
    // The spare row holds the numbers -5 to -1 one pitch above the first visible row, ready to be
    // the first one moved to the bottom.
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(grid.cachePool[size_t(j)]->currentNumber, j - 5);
        EXPECT_FALSE(grid.cachePool[size_t(j)]->image->Object().ActiveSelf());
        EXPECT_FLOAT_EQ(grid.cachePool[size_t(j)]->transform->LocalPosition().y, -40 + 208);
    }
    // The hidden row leaves 35 of the 40 cells for elements, so 35 to 39 appear only after a
    // scroll. With 12 elements the cells past number 11 are hidden as well.
    EXPECT_EQ(ShownNumbers(), Range(0, 35));
    Fill("hat", 12);
    EXPECT_EQ(ShownNumbers(), Range(0, 12));
    EXPECT_EQ(grid.topNum, 12);
}

TEST_F(PartsGridTest, ScrollMovesWholeRowsAndBackRestoresThem) {
    Fill("hat", 40);
    // 520 units are two whole pitches of 208 and a rest of 104, which stays in scrollProgress. The
    // first move turns the hidden row into 35 to 39, the second turns 0 to 4 into 40 to 44, which
    // lie past the end and are hidden.
    ScrollContentTo(208 * 2.5f);
    EXPECT_EQ(editor.CountLogged("MOVE UP!"), 2);
    EXPECT_FLOAT_EQ(grid.scrollProgress, 104);
    EXPECT_EQ(ShownNumbers(), Range(5, 40)) << "the two top rows now show 35 to 39 and nothing";
    // The moved rows stand below the pool's former bottom row.
    EXPECT_FLOAT_EQ(grid.cachePool.back()->transform->LocalPosition().y, -(40 + 208 * 8));
    std::vector<int> before;
    for (const TableCell* cell : grid.cachePool)
        before.push_back(cell->currentNumber);

    // Going back from 520 to 208 takes scrollProgress from 104 to -208, which is one full pitch:
    // one row moves down and the rest is 0.
    ScrollContentTo(208);
    EXPECT_EQ(editor.CountLogged("MOVE DOWN!"), 1);
    EXPECT_FLOAT_EQ(grid.scrollProgress, 0);
    // The row moved back to the top shows 0 to 4 again, placed from the right: its first cell takes the
    // last column and the highest index.
    std::vector<int> top;
    for (size_t j = 0; j < 5; ++j)
        top.push_back(grid.cachePool[j]->currentNumber);
    EXPECT_EQ(top, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_FLOAT_EQ(grid.cachePool.front()->transform->LocalPosition().x, 40 + 208 * 4);
    EXPECT_FLOAT_EQ(grid.cachePool.front()->transform->LocalPosition().y, -40);
    // The row that showed nothing has gone back to the top, so for once all 40 cells hold an
    // element.
    EXPECT_EQ(Sorted(ShownNumbers()), Range(0, 40));
}

TEST_F(PartsGridTest, LockedCellsAreGreyWithTheBackgroundGalleryCellOnTop) {
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // With 3 unlocked, hat is white for the numbers 0 to 2 and background for 0 to 3, one cell
    // more because of its gallery cell. The setting is written before Fill, since the grid takes
    // up the count with its content.
    for (const auto& [title, whiteUpTo] : std::vector<std::pair<std::string, int>>{{"background", 3}, {"hat", 2}}) {
        editor.engine->GetSettings().SetInt("unlocks-" + title, 3);
        Fill(title, 10);
        for (const TableCell* cell : grid.cachePool) {
            if (!cell->image->Object().ActiveSelf())
                continue;
            EXPECT_EQ(cell->image->GetColor(), cell->currentNumber <= whiteUpTo ? engine::Color::White() : grey)
                << title << " element " << cell->currentNumber;
        }
    }
}

TEST_F(PartsGridTest, AllUnlockedHoldsUntilTheNextContent) {
    editor.engine->GetSettings().SetInt("unlocks-hat", 2);
    Fill("hat", 40);
    grid.OnAllUnlocked();
    // One pitch moves the hidden row to the bottom as 35 to 39, so the check also covers cells
    // that got their element after the unlocking.
    ScrollContentTo(208);
    for (const TableCell* cell : grid.cachePool)
        EXPECT_EQ(cell->image->GetColor(), engine::Color::White()) << cell->currentNumber;
    // OnAllUnlocked has left the stored setting at 2, so new content is locked again from element
    // 2 on; pool index 5 + 3 is element 3.
    Fill("hat", 40);
    EXPECT_EQ(grid.unlockedCount, 2);
    EXPECT_EQ(grid.cachePool.at(5 + 3)->image->GetColor(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(PartsGridTest, HighlightMarksOnlyShownSelectedCells) {
    // Of the three numbers answered with true, -2 falls in the hidden row and 8 lies past the last
    // element, 6. Both have cells in the pool, and these must stay unmarked.
    Fill("hat", 7, [](int n) { return n == 3 || n == -2 || n == 8; });
    std::vector<int> marked;
    for (const TableCell* cell : grid.cachePool)
        if (cell->selecter->Enabled())
            marked.push_back(cell->currentNumber);
    EXPECT_EQ(marked, std::vector<int>{3});
    EXPECT_EQ(grid.cachePool.at(8)->selecter->GetColor(), ui::Theme::PartSelected());
}

TEST_F(PartsGridTest, PressOnACellReportsItsElementAndRefreshesTheMarks) {
    std::set<int> selected;
    Fill("hat", 12, [&](int n) { return selected.contains(n); });
    // Replaces the function given by Fill with one that also changes the selection. Element 7
    // joins the set only during the press, so its mark can appear only if the grid asks for the
    // selection again afterwards.
    grid.clickFunction = [&](int n) {
        clicks.push_back(n);
        selected.insert(n);
    };
    editor.engine.Frames(1);
    engine::ScriptRunner person(*editor.engine);
    // The cells are all named "Icon", so the index picks one: five for the hidden row, then
    // element 7.
    person.TapObject("Icon", 5 + 7);
    EXPECT_EQ(clicks, std::vector<int>{7});
    EXPECT_TRUE(grid.cachePool.at(12)->selecter->Enabled());
}

TEST_F(PartsGridTest, IndicatorFollowsTheScrollAndFadesInASecond) {
    Fill("hat", 40);
    grid.Scroll({0, 1});
    EXPECT_FLOAT_EQ(grid.scrollTransform->LocalPosition().y, -96);
    grid.Scroll({0, 0});
    EXPECT_FLOAT_EQ(grid.scrollTransform->LocalPosition().y, -grid.scrollRectHeight);
    // The alpha falls from 1 to 0 over 60 frames: 30 frames after the last Scroll it is near 0.5,
    // and after 61 the fade is over.
    editor.engine.Frames(30);
    EXPECT_NEAR(grid.scrollImage->GetColor().a, 0.5f, 0.02f);
    editor.engine.Frames(31);
    EXPECT_NEAR(grid.scrollImage->GetColor().a, 0, 0.02f);
}

TEST_F(PartsGridTest, OnlyAContentTallerThanItsViewShowsTheIndicatorWhenDragged) {
    engine::ScriptRunner person(*editor.engine);
    engine::Rect view = grid.Transform().ScreenRect();
    float x = view.x + view.width / 2;
    // From a content that scrolls to one that fits, while the indicator still fades, and back.
    for (auto [elements, shown] : {std::pair{40, true}, {5, false}, {40, true}}) {
        Fill("hat", elements);
        // Dragging towards a smaller screen y scrolls on to later elements. The 40 elements make 8
        // rows, 8 * 208 + 40 = 1704 units, while the 5 make one row of 248, which fits the view.
        person.Drag({x, view.y + view.height - 20}, {x, view.y + view.height - 220}, 0.2);
        EXPECT_EQ(grid.scrollImage->GetColor().a > 0, shown) << elements << " elements";
        // Ten frames are a sixth of the fade, so an indicator that was shown must still be
        // visible, and one left over from the previous content must not come back.
        editor.engine.Frames(10);
        EXPECT_EQ(grid.scrollImage->GetColor().a > 0, shown) << elements << " elements";
    }
}

TEST_F(PartsGridTest, DraggingTheGridMovesRowsAndDraggingBackRestoresThem) {
    Fill("hat", 40);
    engine::ScriptRunner person(*editor.engine);
    engine::Rect view = grid.Transform().ScreenRect();
    float x = view.x + view.width / 2;
    float startY = view.y + view.height - 20;
    // Drags are given in screen pixels and row pitches in canvas units, so the distances below are
    // multiplied by the canvas scale.
    float scale = editor.scene.canvas->ScaleFactor();
    person.Drag({x, startY}, {x, startY - 208 * 2.3f * scale}, 0.5);
    // Two seconds let the inertia run out before the position is read.
    editor.engine.Frames(120);
    // Whatever inertia adds, one row moves per pitch the content has travelled.
    long ups = editor.CountLogged("MOVE UP!");
    int rows = int(grid.partsContainerTransform->LocalPosition().y / 208);
    EXPECT_GE(ups, 2);
    EXPECT_EQ(ups, rows);
    // The first move uses up the hidden row, so the lowest element shown lags one row behind:
    // after 2 moves it is 5, after 3 it is 10.
    EXPECT_EQ(Sorted(ShownNumbers()).front(), 5 * (rows - 1));
    // Six pitches are meant to reach past the top, where the content settles at 0. As many rows
    // must then have moved down as up, which puts the hidden row above the content again and
    // leaves 0 to 34 shown.
    person.Drag({x, view.y + 20}, {x, view.y + 20 + 208 * 6 * scale}, 0.5);
    editor.engine.Frames(120);
    EXPECT_NEAR(grid.partsContainerTransform->LocalPosition().y, 0, 1);
    EXPECT_EQ(editor.CountLogged("MOVE DOWN!") - editor.CountLogged("MOVE UP!"), 0);
    EXPECT_EQ(Sorted(ShownNumbers()), Range(0, 35));
}

} // namespace

namespace {

// Built on a bare engine without the editor, with partsContainerTransform as the one field set
// here. The pool already has its 40 cells before any SetContent, but a Scroll with the content 50
// units off must not start moving them.
TEST(PartsGridWithoutContent, ScrollBeforeAnyContentMovesNoRow) {
    enginetest::TestEngine engine;
    engine::GameObject& gridObject = engine->CreateObject("grid");
    engine::GameObject& content = engine->CreateObject("content", &gridObject);
    auto& grid = gridObject.AddComponent<ui::TableViewController>();
    grid.partsContainerTransform = &content.Transform();
    engine.Frames(1);
    content.Transform().SetLocalPosition({0, 50, 0});
    grid.Scroll({0, 0.5f});
    EXPECT_EQ(std::count(engine.log.begin(), engine.log.end(), "MOVE UP!"), 0);
    EXPECT_EQ(grid.cachePool.size(), 40u);
}

} // namespace
