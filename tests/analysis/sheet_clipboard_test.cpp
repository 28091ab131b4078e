#include <gtest/gtest.h>

#include <cfloat>
#include <optional>
#include <string>

#include "analysis/data_sheet_rules.h"
#include "analysis/sheet_clipboard.h"
#include "document/model/document.h"
#include "files/clipboard_table.h"

namespace {

PastedTable numbers(int rows, int columns, double first = 1.0) {
    PastedTable table;
    for (int r = 0; r < rows; ++r) {
        table.rows.emplace_back();
        for (int c = 0; c < columns; ++c)
            table.rows.back().push_back({PastedKind::Number, first + r * 10 + c});
    }
    return table;
}

class SheetClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        d.seriesCount = 2;
        copy = makeSheetCopy(d);
    }
    Document d;
    SheetCopy copy;
};

TEST_F(SheetClipboard, APasteLeavesOutWhatLiesBeyondTheSheetAndCountsIt) {
    struct Case {
        int rows, columns, row, column;
        int written, leftOut;
    };
    const Case cases[] = {
        {2, 3, 1, 0, 6, 0},    // X, Y1 and Y2 of two rows
        {2, 4, 1, 0, 6, 2},    // a fourth column has no series
        {2, 3, 1, 1, 4, 2},    // from Y1 on only two columns are left
        {3, 1, 499, 0, 2, 1},  // row 501 does not exist
        {600, 1, 1, 0, 500, 100},
    };
    for (const Case& c : cases) {
        const PastePlan plan = planPaste(numbers(c.rows, c.columns), copy, d, c.row, c.column);
        EXPECT_EQ(static_cast<int>(plan.cells.size()), c.written) << c.rows << "x" << c.columns;
        EXPECT_EQ(plan.leftOut, c.leftOut) << c.rows << "x" << c.columns;
    }
}

TEST_F(SheetClipboard, CellsAreStoredAsTypedOnesAndOnlyChangedValuesCountAsOverwritten) {
    copy.values[1][d.columnOrder[0]] = cellStore(5.0f);
    copy.values[1][d.columnOrder[1]] = cellStore(1.0f);
    PastedTable table;
    table.rows = {{{PastedKind::Number, 0.0}, {PastedKind::Number, 1.0}, {PastedKind::NotANumber, 0.0}},
                  {{PastedKind::Number, 1e39}, {PastedKind::Number, 1e-50}, {PastedKind::Empty, 0.0}}};
    const PastePlan plan = planPaste(table, copy, d, 1, 0);
    ASSERT_EQ(plan.cells.size(), 6u);
    EXPECT_EQ(plan.cells[0].stored, ZERO_CODE) << "a pasted 0 is the number zero";
    EXPECT_EQ(plan.cells[2].stored, EMPTY_CELL);
    EXPECT_EQ(plan.cells[3].stored, EMPTY_CELL) << "too large for a cell";
    EXPECT_EQ(plan.cells[4].stored, EMPTY_CELL) << "would become zero";
    EXPECT_EQ(plan.unreadable, 3);
    EXPECT_EQ(plan.overwritten, 1) << "X 5 becomes 0; Y1 stays 1";
    EXPECT_EQ(plan.lastRow, 2);

    applyPaste(plan, copy, d);
    EXPECT_EQ(copy.values[1][d.columnOrder[0]], ZERO_CODE);
    EXPECT_EQ(copy.texts[1][d.columnOrder[0]].substr(0, 1), "0");
}

// A number typed into a cell and the same number pasted into it must meet
// the same fate at the edges of float32: whatever rounds to a finite float32
// that is not a vanished zero is kept, the rest is refused (typing) or left
// empty (pasting). The sheet's own copy writes the largest float32 as
// 3.40282347e+38, a little beyond FLT_MAX as a double, and must paste back.
TEST_F(SheetClipboard, TypedAndPastedNumbersShareTheFloatRange) {
    struct Case {
        const char* text;
        std::optional<float> stored;  // nothing: refused
    };
    const float smallest = 1.40129846e-45f;
    const Case cases[] = {
        {"3.402823466E+38", FLT_MAX},
        {"3.40282347E+38", FLT_MAX},
        {"3.4028235E+38", FLT_MAX},
        {"3.40282356E+38", FLT_MAX},
        {"-3.4028235E+38", -FLT_MAX},
        {"3.4028236E+38", std::nullopt},
        {"-3.4028236E+38", std::nullopt},
        {"1E39", std::nullopt},
        {"1.4E-45", smallest},
        {"-8E-46", -smallest},
        {"7E-46", std::nullopt},
        {"1E-50", std::nullopt},
        {"0", ZERO_CODE},
    };
    for (const Case& c : cases) {
        const TypedCell typed = typedCellValue(c.text);
        EXPECT_EQ(typed.outOfRange, !c.stored) << "typed " << c.text;
        if (c.stored) {
            EXPECT_EQ(typed.stored, *c.stored) << "typed " << c.text;
        }

        const PastePlan plan = planPaste(readPastedTable(c.text), copy, d, 1, 0);
        ASSERT_EQ(plan.cells.size(), 1u) << c.text;
        EXPECT_EQ(plan.cells[0].stored, c.stored.value_or(EMPTY_CELL)) << "pasted " << c.text;
        EXPECT_EQ(plan.unreadable, c.stored ? 0 : 1) << "pasted " << c.text;
    }
}

TEST(SheetClipboardReport, SaysWhatWasLeftOutOrLeftEmpty) {
    PastePlan plan;
    EXPECT_EQ(pasteReport(plan), "");
    plan.leftOut = 12;
    EXPECT_EQ(pasteReport(plan), "範囲外の 12 個のデータは貼り付けませんでした ....");
    plan.unreadable = 3;
    EXPECT_EQ(pasteReport(plan), "範囲外の 12 個を除き、数値として扱えない 3 個を空欄にしました ....");
    plan.leftOut = 0;
    EXPECT_EQ(pasteReport(plan), "数値として扱えない 3 個のデータを空欄にしました ....");
    // Every message fits line 25 with room for its frame.
    plan.leftOut = 999999;
    plan.unreadable = 999999;
    EXPECT_LE(pasteReport(plan).size(), 78u);
}

TEST(SheetClipboardNumbers, FullFloatPrecision) {
    EXPECT_EQ(clipboardNumber(0.1f), "0.100000001");
    EXPECT_EQ(clipboardNumber(2.5), "2.5");
    EXPECT_EQ(clipboardNumber(-1.5e-30), "-1.5e-30");
    EXPECT_EQ(clipboardNumber(3.4e38f), "3.39999995e+38");
}

}  // namespace
