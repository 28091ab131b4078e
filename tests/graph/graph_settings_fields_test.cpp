/*
 * Checks the layout of the graph settings form through plain functions: where a key moves the
 * cursor, what kind of field it stands on, and where that field lies on the screen. A cursor is a
 * screen row and a slot; slot 0 holds the texts and names at the left, slots 1 to 6 the legend or
 * the series items, and slots 7 to 9 the three axis columns. Moves also depend on the number of
 * series in use, so each move in the table carries that count.
 */
#include "graph/graph_settings_dialog_rules.h"

#include <gtest/gtest.h>

#include <ostream>

// Found by gtest through the argument type, so it lives beside it.
std::ostream& operator<<(std::ostream& out, FormCursor c);
std::ostream& operator<<(std::ostream& out, FormCursor c) {
    return out << "(row " << c.row << ", slot " << c.slot << ")";
}

namespace {

struct Move {
    FormCursor from;
    MoveKey key;
    int seriesCount;
    FormCursor to;
};

constexpr FormCursor TITLE{6, 0};
constexpr FormCursor COMMENT1{10, 0};
constexpr FormCursor COMMENT2{11, 0};
constexpr FormCursor CONTENT{10, 1};
constexpr FormCursor POSITION{11, 1};
// Series count from 1, so the first name stands on row 14.
FormCursor name(int p) {
    return {13 + p, 0};
}
// q runs from 0 to 5 and takes slots 1 to 6. Slot 1 on rows 10 and 11 is the legend, so the row is
// needed to tell the two apart.
FormCursor item(int p, int q) {
    return {13 + p, 1 + q};
}
// Rows 14 to 19 hold type, start, end, the two intervals and grid; a is 0 for the horizontal, 1
// for the left and 2 for the right axis.
FormCursor axisField(int row, int a) {
    return {row, 7 + a};
}

TEST(GraphSettingsMoves, EveryFieldKindMovesAsTheFormLaysOut) {
    using K = MoveKey;
    // ENTER runs down a column and then on to the top of the next: the last name leads to the
    // first item of series 1, the last item to the first axis column, the last grid back to the
    // title. Sideways moves keep the row where they can. From row 18, which would be series 5,
    // with 3 in use, the cursor lands on series 3 at row 16.
    const Move moves[] = {
        // Texts and comments.
        {TITLE, K::Enter, 3, {7, 0}},
        {TITLE, K::Up, 3, name(3)},
        {TITLE, K::Right, 3, TITLE},
        {{8, 0}, K::Up, 3, {7, 0}},
        {{9, 0}, K::Down, 3, COMMENT1},
        {COMMENT1, K::Up, 3, {9, 0}},
        {COMMENT1, K::Tab, 3, CONTENT},
        {COMMENT1, K::Left, 3, CONTENT},
        {COMMENT2, K::Enter, 3, CONTENT},
        {COMMENT2, K::Down, 3, name(1)},
        {COMMENT2, K::Up, 3, COMMENT1},
        {COMMENT2, K::Right, 3, POSITION},
        // Legend.
        {CONTENT, K::Enter, 3, POSITION},
        {CONTENT, K::Up, 3, {9, 0}},
        {CONTENT, K::Left, 3, COMMENT1},
        {POSITION, K::Enter, 3, name(1)},
        {POSITION, K::Down, 3, axisField(14, 0)},
        {POSITION, K::Up, 3, CONTENT},
        {POSITION, K::Tab, 3, COMMENT2},
        // Data names.
        {name(1), K::Down, 3, name(2)},
        {name(3), K::Enter, 3, item(1, 0)},
        {name(3), K::Down, 3, TITLE},
        {name(1), K::Up, 3, COMMENT2},
        {name(2), K::Right, 3, item(2, 0)},
        {name(2), K::Left, 3, axisField(15, 2)},
        // Series items.
        {item(1, 2), K::Enter, 3, item(2, 2)},
        {item(3, 2), K::Enter, 3, item(1, 3)},
        {item(3, 5), K::Enter, 3, axisField(14, 0)},
        {item(3, 2), K::Down, 3, TITLE},
        {item(1, 4), K::Up, 3, COMMENT2},
        {item(2, 4), K::Up, 3, item(1, 4)},
        {item(2, 5), K::Tab, 3, axisField(15, 0)},
        {item(2, 0), K::Left, 3, name(2)},
        {item(2, 3), K::Right, 3, item(2, 4)},
        // Axis columns.
        {axisField(14, 1), K::Enter, 3, axisField(15, 1)},
        {axisField(14, 1), K::Up, 3, POSITION},
        {axisField(16, 1), K::Up, 3, axisField(15, 1)},
        {axisField(18, 0), K::Down, 3, axisField(19, 0)},
        {axisField(19, 0), K::Enter, 3, axisField(14, 1)},
        {axisField(19, 2), K::Enter, 3, TITLE},
        {axisField(19, 1), K::Down, 3, TITLE},
        {axisField(19, 1), K::Up, 3, axisField(18, 1)},
        {axisField(17, 0), K::Right, 3, axisField(17, 1)},
        {axisField(17, 2), K::Left, 3, axisField(17, 1)},
        // Leaving the axis columns sideways lands on a row of a series in use.
        {axisField(15, 2), K::Tab, 3, name(2)},
        {axisField(18, 2), K::Right, 3, name(3)},
        {axisField(18, 0), K::Left, 3, item(3, 5)},
        {axisField(14, 0), K::Left, 1, item(1, 5)},
        {axisField(19, 2), K::Tab, 6, name(6)},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(moveCursor(m.from, m.key, m.seriesCount), m.to)
            << "from " << m.from << " key " << static_cast<int>(m.key) << " with " << m.seriesCount
            << " series";
    }
}

TEST(GraphSettingsMoves, WalkingDownTheSeriesOnEnterVisitsEveryItemThenTheAxes) {
    FormCursor c = name(1);
    // -1 stands for the names, so two series give seven columns of two stops, 14 in all, before
    // the axes.
    for (int q = -1; q < 6; ++q) {
        for (int p = 1; p <= 2; ++p) {
            const FormCursor expected = q < 0 ? name(p) : item(p, q);
            // Asserted because each step starts from the result of the last, so one wrong move
            // would make the rest fail too.
            ASSERT_EQ(c, expected);
            c = moveCursor(c, MoveKey::Enter, 2);
        }
    }
    EXPECT_EQ(c, axisField(14, 0));
}

TEST(GraphSettingsFields, KindsAndColumnsOfTheForm) {
    struct Case {
        FormCursor c;
        FieldKind kind;
        int column;
        int width;
    };
    // Item columns lie 3 apart, so the last is at 23 + 3 * 5 = 38, and axis columns lie 10 apart
    // at 49, 59 and 69. Widths are those on screen, not those of the stored texts.
    const Case cases[] = {
        {TITLE, FieldKind::GraphText, 21, 43},
        {{9, 0}, FieldKind::GraphText, 21, 43},
        {COMMENT2, FieldKind::Comment, 21, 20},
        {CONTENT, FieldKind::LegendContent, 63, 1},
        {POSITION, FieldKind::LegendPosition, 63, 1},
        {name(4), FieldKind::DataName, 9, 12},
        {item(1, 0), FieldKind::Item, 23, 1},
        {item(6, 5), FieldKind::Item, 38, 1},
        {axisField(14, 0), FieldKind::AxisType, 49, 7},
        {axisField(15, 1), FieldKind::AxisValue, 59, 8},
        {axisField(18, 2), FieldKind::AxisValue, 69, 8},
        {axisField(19, 2), FieldKind::Grid, 69, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldKind(c.c), c.kind) << c.c;
        EXPECT_EQ(fieldColumn(c.c), c.column) << c.c;
        EXPECT_EQ(fieldWidth(c.kind), c.width) << c.c;
    }
    // The values start on row 15 below the type, which puts Interval1 on row 17; a failed axis
    // check sends the cursor to such a place.
    EXPECT_EQ(axisCursor(2, AxisValue::Interval1), axisField(17, 2));
}

TEST(GraphSettingsFields, KeysThatMoveTheCursor) {
    EXPECT_EQ(moveKeyOf("\r"), MoveKey::Enter);
    EXPECT_EQ(moveKeyOf("\t"), MoveKey::Tab);
    EXPECT_EQ(moveKeyOf(special_key(KeyNumber::Left)), MoveKey::Left);
    // Keys that do something else yield no move, so the result has to be tested before it is used.
    EXPECT_EQ(moveKeyOf(special_key(KeyNumber::RollUp)), std::nullopt);
    EXPECT_EQ(moveKeyOf(special_key(KeyNumber::F1)), std::nullopt);
    EXPECT_EQ(moveKeyOf("\x1b"), std::nullopt);
}

}  // namespace
