// Where the arrows move the keyboard's focus among rectangles on the screen: straight ahead before
// aside, the nearest first, nowhere when nothing lies that way; the first in reading order; and the end
// of a grid's row leading to the next.

#include "engine/gui/FocusNavigation.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::FocusDirection;
using engine::FocusNavigation;
using engine::Rect;

// A grid of 3 rows of 4 cells, 100 wide with gaps of 20, and a wide button under it, off to the right.
std::vector<Rect> Screen() {
    std::vector<Rect> rects;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            rects.push_back({20.0f + 120 * column, 20.0f + 120 * row, 100, 100});
    rects.push_back({300, 400, 300, 80}); // 12
    return rects;
}

TEST(FocusNavigation, MovesToTheNearestRectangleThatWay) {
    const std::vector<Rect> rects = Screen();
    struct Case {
        int from;
        FocusDirection direction;
        int to;
    };
    const Case cases[] = {
        {5, FocusDirection::Right, 6},  {5, FocusDirection::Left, 4},  {5, FocusDirection::Up, 1},
        {5, FocusDirection::Down, 9},   {0, FocusDirection::Left, -1}, {0, FocusDirection::Up, -1},
        {3, FocusDirection::Right, -1}, {9, FocusDirection::Down, 12}, // straight ahead, though wider
        {8, FocusDirection::Down, 12},                                 // nothing straight ahead: the nearest aside
        {12, FocusDirection::Up, 11},                                  // of those straight ahead, the least aside
        {12, FocusDirection::Down, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusNavigation::Next(rects[size_t(c.from)], rects, c.direction), c.to)
            << "from " << c.from << " direction " << int(c.direction);
}

TEST(FocusNavigation, ReadingOrderStartsAtTheTopLeftAndRowsFollowEachOther) {
    std::vector<Rect> rects = Screen();
    // Slightly lower than its row's first cell, and listed first: still the second of its row.
    rects[1].y += 30;
    std::swap(rects[0], rects[1]);
    EXPECT_EQ(FocusNavigation::First(rects), 1);
    EXPECT_EQ(FocusNavigation::First({}), -1);

    const std::vector<Rect> grid = Screen();
    EXPECT_EQ(FocusNavigation::Following(grid[3], grid, false), 4) << "the end of a row goes on at the next";
    EXPECT_EQ(FocusNavigation::Following(grid[4], grid, true), 3);
    EXPECT_EQ(FocusNavigation::Following(grid[12], grid, false), -1);
    EXPECT_EQ(FocusNavigation::Following(grid[0], grid, true), -1);
}

} // namespace
