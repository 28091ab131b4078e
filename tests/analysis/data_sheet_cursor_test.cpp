#include "analysis/data_sheet_cursor.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    SheetCursor from;
    SheetMoveKey key;
    SheetCursor to;
    SheetRedraw redraw;
    bool beep;
};

TEST(MoveSheetCursor, MovesScrollsPagesAndBeepsAtTheEnds) {
    // Two Y columns (last column 2), 500 rows.
    const Case cases[] = {
        {{1, 5, 0}, SheetMoveKey::Left, {0, 5, 0}, SheetRedraw::None, false},
        {{0, 1, 0}, SheetMoveKey::Left, {0, 1, 0}, SheetRedraw::None, true},
        {{0, 5, 0}, SheetMoveKey::Left, {2, 4, 0}, SheetRedraw::None, false},
        {{0, 21, 20}, SheetMoveKey::Left, {2, 20, 19}, SheetRedraw::DataLines, false},
        {{1, 1, 0}, SheetMoveKey::Up, {1, 1, 0}, SheetRedraw::None, false},
        {{1, 7, 0}, SheetMoveKey::Up, {1, 6, 0}, SheetRedraw::None, false},
        {{1, 31, 30}, SheetMoveKey::Up, {1, 30, 29}, SheetRedraw::DataLines, false},
        {{1, 19, 0}, SheetMoveKey::Down, {1, 20, 0}, SheetRedraw::None, false},
        {{1, 20, 0}, SheetMoveKey::Down, {1, 21, 1}, SheetRedraw::ScrollOne, false},
        {{1, 500, 480}, SheetMoveKey::Down, {1, 500, 480}, SheetRedraw::None, true},
        {{1, 3, 0}, SheetMoveKey::Next, {2, 3, 0}, SheetRedraw::None, false},
        {{2, 3, 0}, SheetMoveKey::Next, {0, 4, 0}, SheetRedraw::None, false},
        {{2, 20, 0}, SheetMoveKey::Next, {0, 21, 1}, SheetRedraw::ScrollOne, false},
        {{1, 500, 480}, SheetMoveKey::Next, {2, 500, 480}, SheetRedraw::None, false},
        {{2, 500, 480}, SheetMoveKey::Next, {2, 500, 480}, SheetRedraw::None, true},
        {{0, 1, 0}, SheetMoveKey::RollDown, {0, 1, 0}, SheetRedraw::None, false},
        {{0, 9, 0}, SheetMoveKey::RollDown, {0, 1, 0}, SheetRedraw::None, false},
        {{0, 19, 5}, SheetMoveKey::RollDown, {0, 14, 0}, SheetRedraw::DataLines, false},
        {{0, 45, 40}, SheetMoveKey::RollDown, {0, 25, 20}, SheetRedraw::DataLines, false},
        {{0, 3, 0}, SheetMoveKey::RollUp, {0, 23, 20}, SheetRedraw::DataLines, false},
        {{0, 475, 470}, SheetMoveKey::RollUp, {0, 485, 480}, SheetRedraw::DataLines, false},
        {{0, 490, 480}, SheetMoveKey::RollUp, {0, 500, 480}, SheetRedraw::None, false},
        {{0, 500, 480}, SheetMoveKey::RollUp, {0, 500, 480}, SheetRedraw::None, false},
    };
    for (const Case& c : cases) {
        const SheetMove move = moveSheetCursor(c.from, c.key, 2, 500);
        const std::string where = "from (" + std::to_string(c.from.col) + ", " + std::to_string(c.from.row) +
                                  ", " + std::to_string(c.from.topRow) + ") key " +
                                  std::to_string(static_cast<int>(c.key));
        EXPECT_EQ(move.cursor, c.to) << where;
        EXPECT_EQ(move.redraw, c.redraw) << where;
        EXPECT_EQ(move.beep, c.beep) << where;
    }
}

}  // namespace
