#include "analysis/data_sheet_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "document/model/cell_code.h"
#include "document/model/mode_codes.h"
#include "platform/keyboard.h"

namespace {

TEST(SheetCellText, ShowsCodesNumbersAndShortenedExponents) {
    struct Case {
        float stored;
        const char* text;
    };
    const Case cases[] = {
        {ZERO_CODE, "0          "},
        {EMPTY_CELL, "           "},
        {12.0f, "12         "},
        {-0.025f, "-.025      "},
        {0.5f, ".5         "},
        {1234567.0f, "1234567    "},
        {-1234567.0f, "-1234567   "},
        {1e8f, "1E+08      "},
        // 13 characters: the mantissa is rounded to what fits, the exponent kept.
        {-1.234567e12f, "-1.2346E+12"},
        {12345678.0f, "1.23457E+07"},
        {-1.175494e-38f, "-1.1755E-38"},
        {-9.999996e12f, "-1E+13     "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheetCellText(c.stored), c.text) << c.stored;
    }
}

TEST(TextNumberValue, ReadsLikeBasic) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12", 12.0}, {" 12", 12.0},     {"1 2", 12.0},    {"-3.5", -3.5},  {"+4", 4.0},
        {".5", 0.5},  {"-.025", -0.025}, {"1E3", 1000.0},  {"1d3", 1000.0}, {"2.5e-2", 0.025},
        {"1E", 1.0},  {"12abc", 12.0},   {"abc", 0.0},     {"-", 0.0},      {".", 0.0},
        {"1,5", 1.0}, {"1.2.3", 1.2},    {"3E+2x", 300.0}, {"", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(textNumberValue(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(textNumberValue("1E999")));
    EXPECT_LT(textNumberValue("-1E999"), 0.0);
    EXPECT_GT(textNumberValue("1E-999"), 0.0) << "too small is not zero";
}

TEST(TypedCellValue, StoresWithTheCellCode) {
    struct Case {
        const char* text;
        float stored;
    };
    const Case cases[] = {
        {"", EMPTY_CELL},
        {"   ", EMPTY_CELL},
        {"0", ZERO_CODE},
        {"0.000", ZERO_CODE},
        {"abc", ZERO_CODE},
        {"9999999", ZERO_CODE},
        {"12", 12.0f},
        {"-1.234567E+12", -1.234567e12f},
        {"3.402E+38", 3.402e38f},
        {"-1.175E-38", -1.175e-38f},
        {"1E-40", 1e-40f},
    };
    for (const Case& c : cases) {
        const TypedCell cell = typedCellValue(c.text);
        EXPECT_FALSE(cell.outOfRange) << c.text;
        EXPECT_EQ(cell.stored, c.stored) << c.text;
    }
}

TEST(TypedCellValue, RefusesNumbersBeyondFloat32) {
    for (const char* text : {"3.5E+38", "-1E39", "1E-46", "-1E-50", "1E999", "1E-999"}) {
        EXPECT_TRUE(typedCellValue(text).outOfRange) << text;
    }
}

struct MoveCase {
    SheetCursor from;
    SheetMoveKey key;
    SheetCursor to;
    SheetRedraw redraw;
    bool beep;
};

TEST(MoveSheetCursor, MovesScrollsPagesAndBeepsAtTheEnds) {
    // Two Y columns (last column 2), 500 rows.
    const MoveCase cases[] = {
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
    for (const MoveCase& c : cases) {
        const SheetMove move = moveSheetCursor(c.from, c.key, 2, 500);
        const std::string where = "from (" + std::to_string(c.from.col) + ", " + std::to_string(c.from.row) +
                                  ", " + std::to_string(c.from.topRow) + ") key " +
                                  std::to_string(static_cast<int>(c.key));
        EXPECT_EQ(move.cursor, c.to) << where;
        EXPECT_EQ(move.redraw, c.redraw) << where;
        EXPECT_EQ(move.beep, c.beep) << where;
    }
}

constexpr float E = EMPTY_CELL;

std::array<int16_t, STORAGE_COLUMNS> identity() {
    return {0, 1, 2, 3, 4, 5, 6};
}

// Rows 1.. of (storage column 0, 1, 2) cells; row 0 stays empty.
std::vector<TableRow> sheet(const std::vector<std::array<float, 3>>& rows) {
    std::vector<TableRow> values(rows.size() + 1, TableRow{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) values[i + 1][c] = rows[i][c];
    }
    return values;
}

std::vector<std::array<float, 3>> firstColumns(const std::vector<TableRow>& values) {
    std::vector<std::array<float, 3>> rows;
    for (std::size_t i = 1; i < values.size(); ++i)
        rows.push_back({values[i][0], values[i][1], values[i][2]});
    return rows;
}

TEST(SortSheetRows, XSortPutsEmptyKeysLastAndYSortKeepsAnAscendingY1) {
    const auto rows = sheet({{3, 5, E}, {E, 7, E}, {1, 9, E}});
    auto byX = rows;
    sortSheetRows(byX, 3, 1, identity(), SortMainKey::X);
    EXPECT_EQ(firstColumns(byX), firstColumns(sheet({{1, 9, E}, {3, 5, E}, {E, 7, E}})));
    auto byY = rows;
    sortSheetRows(byY, 3, 1, identity(), SortMainKey::Y1);
    EXPECT_EQ(firstColumns(byY), firstColumns(rows));
}

TEST(SortSheetRows, TiesAreBrokenByTheOtherColumnsAndZeroIsANumber) {
    // X ties are ordered by Y1, then Y2; ZERO_CODE sorts as 0, below 1.
    auto values = sheet({{2, 1, 9}, {1, 5, E}, {2, 1, 3}, {ZERO_CODE, 4, 4}, {2, E, 1}});
    sortSheetRows(values, 5, 2, identity(), SortMainKey::X);
    EXPECT_EQ(firstColumns(values),
              firstColumns(sheet({{ZERO_CODE, 4, 4}, {1, 5, E}, {2, 1, 3}, {2, 1, 9}, {2, E, 1}})));
}

TEST(SortSheetRows, FollowsColumnOrderAndLeavesHiddenColumnsInPlace) {
    // X is storage column 2; Y1 is storage column 0; column 1 is hidden.
    const std::array<int16_t, STORAGE_COLUMNS> order = {2, 0, 1, 3, 4, 5, 6};
    auto values = sheet({{10, 100, 3}, {20, 200, 1}, {30, 300, 2}});
    sortSheetRows(values, 3, 1, order, SortMainKey::X);
    EXPECT_EQ(firstColumns(values), firstColumns(sheet({{20, 100, 1}, {30, 200, 2}, {10, 300, 3}})));
}

TEST(SortSheetRows, RowsPastTheCountAreNotTouched) {
    auto values = sheet({{3, 1, E}, {2, 1, E}, {1, 1, E}});
    sortSheetRows(values, 2, 1, identity(), SortMainKey::X);
    EXPECT_EQ(firstColumns(values), firstColumns(sheet({{2, 1, E}, {3, 1, E}, {1, 1, E}})));
}

TEST(SheetCommandOf, EachKeyThatEndsAnEditAsksForItsStep) {
    const struct {
        Key key;
        SheetKey command;
        int16_t mode;
        int16_t saveMode;
        SheetMoveKey move;
    } cases[] = {
        {special_key(KeyNumber::F1), SheetKey::New, ModeNew, ModeSaveThenNew, SheetMoveKey::Next},
        {special_key(KeyNumber::ShiftF1), SheetKey::New, ModeNewKeep, ModeSaveThenNewKeep,
         SheetMoveKey::Next},
        {special_key(KeyNumber::ShiftF2), SheetKey::FileName, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F2), SheetKey::Items, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F3), SheetKey::LeaveFor, ModeResults, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F4), SheetKey::LeaveFor, ModeEstimates, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F5), SheetKey::LeaveFor, ModeGraphSettings, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F7), SheetKey::LeaveFor, ModeSave, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::ShiftF5), SheetKey::LeaveFor, ModeDraw, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::ShiftF6), SheetKey::LeaveFor, ModeLoadDraw, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::ShiftF7), SheetKey::LeaveFor, ModeSaveQuit, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F8), SheetKey::SortByX, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::ShiftF8), SheetKey::SortByY1, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F10), SheetKey::Print, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::Left), SheetKey::Move, 0, 0, SheetMoveKey::Left},
        {special_key(KeyNumber::Up), SheetKey::Move, 0, 0, SheetMoveKey::Up},
        {special_key(KeyNumber::Down), SheetKey::Move, 0, 0, SheetMoveKey::Down},
        {special_key(KeyNumber::Right), SheetKey::Move, 0, 0, SheetMoveKey::Next},
        {"\r", SheetKey::Move, 0, 0, SheetMoveKey::Next},
        {"\t", SheetKey::Move, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::RollDown), SheetKey::Move, 0, 0, SheetMoveKey::RollDown},
        {special_key(KeyNumber::RollUp), SheetKey::Move, 0, 0, SheetMoveKey::RollUp},
        {"\x1b", SheetKey::Escape, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::Paste), SheetKey::Paste, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::Copy), SheetKey::Copy, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::F9), SheetKey::Other, 0, 0, SheetMoveKey::Next},
        {special_key(KeyNumber::Home), SheetKey::Other, 0, 0, SheetMoveKey::Next},
        {"a", SheetKey::Other, 0, 0, SheetMoveKey::Next},
    };
    for (const auto& c : cases) {
        const SheetCommand command = sheetCommandOf(c.key);
        const int number = static_cast<unsigned char>(c.key.back());
        EXPECT_EQ(command.key, c.command) << number;
        EXPECT_EQ(command.mode, c.mode) << number;
        EXPECT_EQ(command.saveMode, c.saveMode) << number;
        EXPECT_EQ(command.move, c.move) << number;
    }
}

}  // namespace
