#include "files/file_browser_rules.h"

#include <gtest/gtest.h>

namespace {

struct MoveCase {
    const char* what;
    ListView before;
    Motion motion;
    int total;
    ListView after;
};

TEST(FileBrowserMotion, MovesAndScrolls) {
    // ListView is {page, columns, item}.
    const MoveCase cases[] = {
        {"down to the next item", {0, 3, 5}, Motion::Down, 60, {0, 3, 6}},
        {"down from the bottom row to the next column", {0, 3, 17}, Motion::Down, 60, {0, 3, 18}},
        {"down from the bottom of the last column scrolls", {0, 3, 51}, Motion::Down, 60, {1, 3, 52}},
        {"down at the last item", {1, 3, 60}, Motion::Down, 60, {1, 3, 60}},
        {"up at the first item", {0, 3, 1}, Motion::Up, 60, {0, 3, 1}},
        {"up from the top of the first visible column scrolls back", {1, 3, 18}, Motion::Up, 60, {0, 3, 17}},
        {"up inside the view", {1, 3, 36}, Motion::Up, 60, {1, 3, 35}},
        {"right to the next visible column", {0, 3, 4}, Motion::Right, 60, {0, 3, 21}},
        {"right where the next column has no such row", {0, 3, 23}, Motion::Right, 39, {0, 3, 23}},
        {"right from the last column keeps the row", {0, 3, 38}, Motion::Right, 60, {1, 3, 55}},
        {"right from the last column takes the top row", {0, 3, 48}, Motion::Right, 60, {1, 3, 52}},
        {"right with one column scrolls", {0, 1, 3}, Motion::Right, 60, {1, 1, 20}},
        {"right with nothing further", {0, 3, 38}, Motion::Right, 51, {0, 3, 38}},
        {"left inside the view", {0, 3, 40}, Motion::Left, 60, {0, 3, 23}},
        {"left in the first column of the list", {0, 3, 9}, Motion::Left, 60, {0, 3, 9}},
        {"left from the first visible column scrolls back", {1, 3, 20}, Motion::Left, 60, {0, 3, 3}},
        {"roll down to the top left of the column before", {2, 3, 50}, Motion::RollDown, 90, {1, 3, 18}},
        {"roll down on the first page", {0, 3, 30}, Motion::RollDown, 90, {0, 3, 1}},
        {"roll up to the bottom right", {0, 3, 5}, Motion::RollUp, 90, {1, 3, 68}},
        {"roll up onto the last item of a view not full", {0, 3, 5}, Motion::RollUp, 60, {1, 3, 60}},
        {"roll up where the view cannot move", {0, 3, 5}, Motion::RollUp, 40, {0, 3, 40}},
    };
    for (const MoveCase& c : cases) {
        ListView view = c.before;
        moveHighlight(view, c.motion, c.total);
        EXPECT_EQ(view.item, c.after.item) << c.what;
        EXPECT_EQ(view.page, c.after.page) << c.what;
    }
}

TEST(FileBrowserMotion, ColumnsStartAtTheHighlightedItemsColumn) {
    ListView view{0, 3, 40};
    setColumns(view, 1);
    EXPECT_EQ(view.page, 2);
    EXPECT_EQ(view.item, 40);
    setColumns(view, 1);
    EXPECT_EQ(view.page, 2);
}

TEST(FileBrowserMotion, HighlightIsBroughtIntoView) {
    ListView view{0, 1, 30};
    keepHighlightInView(view);
    EXPECT_EQ(view.page, 1);
    view = ListView{3, 3, 5};
    keepHighlightInView(view);
    EXPECT_EQ(view.page, 0);
    view = ListView{0, 3, 52};
    keepHighlightInView(view);
    EXPECT_EQ(view.page, 1);
}

}  // namespace
