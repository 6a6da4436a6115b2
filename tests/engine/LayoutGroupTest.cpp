// Layout groups placing their children, and panels kept inside their parent.

#include "EngineTestKit.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/FitInParent.h"
#include "engine/gui/LayoutGroup.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct LayoutScene {
    // Declared before `group`, whose initialiser already creates objects through the engine.
    enginetest::TestEngine engine;
    GameObject& group;

    // A 1000 x 1000 group at the canvas's top-left corner, with `count` children of 100 x 50.
    explicit LayoutScene(int count) : group(engine->CreateObject("group", &MakeCanvas())) {
        // Anchor and pivot y count upwards, so {0, 1} is the top-left corner for both. The group
        // therefore starts at screen (0, 0), and the tests can compare child positions with plain
        // pixel numbers.
        group.Transform().SetAnchors({0, 1}, {0, 1});
        group.Transform().SetPivot({0, 1});
        group.Transform().SetSizeDelta({1000, 1000});
        for (int i = 0; i < count; ++i)
            engine->CreateObject("child" + std::to_string(i), &group).Transform().SetSizeDelta({100, 50});
    }
    // Runs while `group` is still being initialised, so it may use the engine but not `group`.
    GameObject& MakeCanvas() {
        GameObject& canvas = engine->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        return canvas;
    }
    // A child's rectangle in screen pixels: x, y from the top-left.
    Rect ChildRect(size_t i) { return group.Child(i).Transform().ScreenRect(); }
};

} // namespace

TEST(LayoutGroups, AGridFillsRowsFromTheTopLeftWithPaddingAndSpacing) {
    LayoutScene scene(7);
    auto& grid = scene.group.AddComponent<GridLayoutGroup>();
    grid.cellSize = {168, 168};
    grid.spacing = {40, 40};
    // The first value is the padding on the left and the third the one at the top, as the expected
    // place of child 0 shows.
    grid.padding = {20, 0, 10, 0};
    grid.columns = 5;
    grid.fitContent = true;
    scene.engine.Frames(1);
    struct Expected {
        size_t child;
        float x, y;
    };
    // Cells start 168 + 40 = 208 apart: child 1 at 20 + 208 = 228, child 4 at 20 + 4 * 208 = 852.
    // Child 5 opens the second row at y 10 + 208 = 218. The fifth column ends at 1020, past the
    // group's width of 1000, so `columns` decides the wrapping and not the room.
    for (Expected e : {Expected{0, 20, 10}, Expected{1, 228, 10}, Expected{4, 852, 10}, Expected{5, 20, 218}}) {
        Rect r = scene.ChildRect(e.child);
        EXPECT_FLOAT_EQ(r.x, e.x) << e.child;
        EXPECT_FLOAT_EQ(r.y, e.y) << e.child;
        EXPECT_FLOAT_EQ(r.width, 168);
    }
    // Seven children in five columns make two rows with one gap: 386 in all, which fitContent puts
    // in place of the starting height of 1000.
    EXPECT_FLOAT_EQ(scene.group.Transform().SizeDelta().y, 10 + 168 * 2 + 40);
}

TEST(LayoutGroups, AColumnStacksAndSkipsInactiveChildren) {
    LayoutScene scene(3);
    auto& column = scene.group.AddComponent<LinearLayoutGroup>(LinearLayoutGroup::Direction::Vertical);
    column.spacing = 10;
    column.stretchAcross = false;
    scene.group.Child(1).SetActive(false);
    scene.engine.Frames(1);
    EXPECT_FLOAT_EQ(scene.ChildRect(0).y, 0);
    // The inactive child takes neither height nor gap: 50 + 10 = 60. If it counted, child 2 would
    // start at 120.
    EXPECT_FLOAT_EQ(scene.ChildRect(2).y, 60);
    EXPECT_FLOAT_EQ(scene.ChildRect(2).width, 100);

    auto& row = scene.engine->CreateObject("row", &scene.group)
                    .AddComponent<LinearLayoutGroup>(LinearLayoutGroup::Direction::Horizontal);
    for (float width : {30.f, 70.f})
        scene.engine->CreateObject("cell", &row.Object()).Transform().SetSizeDelta({width, 20});
    row.Object().Transform().SetSizeDelta({400, 20});
    scene.engine.Frames(1);
    Rect second = row.Object().Child(1).Transform().ScreenRect();
    // The column places the row too, so the cell is measured from the row's own left edge. It
    // starts where the first cell, 30 wide, ends.
    EXPECT_FLOAT_EQ(second.x - row.Object().Transform().ScreenRect().x, 30);
}

TEST(LayoutGroups, AColumnTallerThanItsParentScalesDownToFitWithItsMargin) {
    struct Case {
        int rows;
        // The room divided by the content's height, but at most 1: four rows need 400 of the 952
        // units and are not enlarged, while fourteen need 1400 and shrink to 0.68.
        float wantScale;
    };
    // The 1000-unit group holds a column of 100-unit rows; 24 units of margin leave 952 of room.
    for (Case c : {Case{4, 1.0f}, Case{14, 952.0f / 1400.0f}}) {
        LayoutScene scene(0);
        GameObject& column = scene.engine->CreateObject("column", &scene.group);
        // The height of 0 is only a start; fitContent below makes it the sum of the rows, and the
        // scale has to come from that height.
        column.Transform().SetSizeDelta({300, 0});
        for (int i = 0; i < c.rows; ++i)
            scene.engine->CreateObject("row", &column).Transform().SetSizeDelta({300, 100});
        // Added before the group: the fit still follows the size the group gives the column.
        column.AddComponent<FitInParent>().margin = 24;
        auto& stack = column.AddComponent<LinearLayoutGroup>(LinearLayoutGroup::Direction::Vertical);
        stack.fitContent = true;
        scene.engine.Frames(1);
        EXPECT_NEAR(column.Transform().LocalScale().x, c.wantScale, 1e-4) << c.rows;
        EXPECT_LE(column.Transform().ScreenRect().height, 952.0f + 1e-2) << c.rows;
    }
}

TEST(LayoutGroups, APanelScalesAboutItsPivotUntilEverySideKeepsTheMargin) {
    struct Case {
        const char* what;
        Vec2 anchor; // also the pivot
        Vec2 position;
        Vec2 size;
        // The pivot stays put while the panel shrinks, so the tightest side decides. The
        // off-centre panel has its middle 700 above the group's bottom, which leaves 1000 - 20 -
        // 700 = 280 for its upper half of 500, hence 0.56. The sheet grows upwards from 20 and has
        // 960 for its 1400.
        float wantScale;
    };
    // In the 1000 x 1000 group, with a margin of 20.
    const Case cases[] = {
        {"small enough", {0.5f, 0.5f}, {0, 0}, {800, 400}, 1},
        {"too wide", {0.5f, 0.5f}, {0, 0}, {1920, 400}, 960.0f / 1920},
        {"too tall, off centre", {0.5f, 0.5f}, {0, 200}, {400, 1000}, 280.0f / 500},
        {"a sheet on the bottom edge, lifted by the margin", {0.5f, 0}, {0, 20}, {600, 1400}, 960.0f / 1400},
    };
    for (const Case& c : cases) {
        LayoutScene scene(0);
        GameObject& panel = scene.engine->CreateObject("panel", &scene.group);
        panel.Transform().SetAnchors(c.anchor, c.anchor);
        panel.Transform().SetPivot(c.anchor);
        panel.Transform().SetAnchoredPosition(c.position);
        panel.Transform().SetSizeDelta(c.size);
        panel.AddComponent<FitInParent>().margin = 20;
        scene.engine.Frames(1);
        EXPECT_NEAR(panel.Transform().LocalScale().x, c.wantScale, 1e-4) << c.what;
        // Compared exactly, since one factor has to serve both axes for the panel to keep its
        // proportions.
        EXPECT_EQ(panel.Transform().LocalScale().x, panel.Transform().LocalScale().y) << c.what;
        Rect group = scene.group.Transform().ScreenRect(), rect = panel.Transform().ScreenRect();
        // A side that limits the scale lies right on the margin, so the bounds allow 0.01 for
        // rounding.
        EXPECT_GE(rect.x, group.x + 20 - 1e-2) << c.what;
        EXPECT_GE(rect.y, group.y + 20 - 1e-2) << c.what;
        EXPECT_LE(rect.x + rect.width, group.x + group.width - 20 + 1e-2) << c.what;
        EXPECT_LE(rect.y + rect.height, group.y + group.height - 20 + 1e-2) << c.what;
    }
}
