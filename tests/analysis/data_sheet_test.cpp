#include "analysis/data_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "document/model/cell_code.h"
#include "engine_fixture.h"
#include "sheet_fixture.h"

namespace {

constexpr float E = EMPTY_CELL;

class DataSheetTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        doc.seriesCount = 1;
    }
    float cell(int row, int column) const { return doc.dataTable[row][column]; }
};

TEST_F(DataSheetTest, TypedTextsAreStoredWithTheCellCode) {
    // Row 1: 0 and 9999999 both become the code of zero; row 2: a cell
    // typed and then cleared becomes empty again.
    type({"0", ENTER, "9999999", ENTER, "5", ENTER, "7", ENTER, fkey(KeyNumber::Up), fkey(KeyNumber::Del),
          ENTER, fkey(KeyNumber::F6)});
    ASSERT_TRUE(runSheet());
    ASSERT_EQ(doc.rowCount, 2);
    EXPECT_EQ(cell(1, 0), ZERO_CODE);
    EXPECT_EQ(cell(1, 1), ZERO_CODE);
    EXPECT_EQ(cell(2, 0), E);
    EXPECT_EQ(cell(2, 1), 7.0f);
    const SheetView& last = machine.waits.back();
    EXPECT_EQ(last.rows[4], "  10          0");
    EXPECT_EQ(last.rows[5], "  2           7");
}

TEST_F(DataSheetTest, TextsTheUserDidNotChangeLeaveTheDocumentAlone) {
    setTable({{12.0f, -1.234567e12f}, {1.0f, 2.0f}});
    // " 12" over "12" is the same number; the shortened text of the Y cell is
    // only passed through.
    type({" 12", ENTER, ENTER, fkey(KeyNumber::F7)});
    ASSERT_TRUE(runSheet());
    EXPECT_EQ(machine.waits[1].rows[4].substr(14), "-1.2346E+12");
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_EQ(app.nextMode, ModeSave);
    EXPECT_EQ(cell(1, 0), 12.0f);
    EXPECT_EQ(cell(1, 1), -1.234567e12f);
}

TEST_F(DataSheetTest, AChangedCellMarksTheDocumentAndTheCalculationRunsOnLeaving) {
    setTable({{12.0f, 3.0f}, {1.0f, 2.0f}});
    doc.pointCount[1] = 42;
    type({"13", ENTER, fkey(KeyNumber::F3)});
    ASSERT_TRUE(runSheet());
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_EQ(doc.pointCount[0], 2);
    EXPECT_EQ(doc.pointCount[1], 2);
    EXPECT_EQ(cell(1, 0), 13.0f);
    EXPECT_EQ(app.nextMode, ModeResults);
}

TEST_F(DataSheetTest, ANumberBeyondFloat32StaysTypedAndHoldsTheCursor) {
    type({"1E39", ENTER, fkey(KeyNumber::Down), fkey(KeyNumber::RollUp), fkey(KeyNumber::F6)});
    ASSERT_TRUE(runSheet());
    // Each key commits again, and each commit refuses the text again.
    ASSERT_EQ(machine.sleeps.size(), 3u);
    const std::string message = "扱える数の範囲は ±1.175E-38～3.402E+38 です ....";
    EXPECT_NE(machine.sleeps[0].rows[25].find(message), std::string::npos) << machine.sleeps[0].rows[25];
    EXPECT_EQ(machine.beeps, 6);
    // Enter and down leave the cursor on the refused cell; ROLL UP acts.
    const SheetView& afterDown = machine.waits[6];
    EXPECT_EQ(afterDown.cursor.row, 4);
    EXPECT_EQ(afterDown.cursor.col, 4);
    EXPECT_EQ(afterDown.rows[4], "  11E39");
    EXPECT_EQ(machine.waits[7].rows[4], " 21");
    EXPECT_EQ(machine.waits[7].cursor.row, 4);
    // The refused cell held no value before and holds none now.
    EXPECT_EQ(doc.rowCount, 0);
}

TEST_F(DataSheetTest, ANewRowCountsAtOnceAndTrailingEmptyRowsGoWhenLeaving) {
    const Key down = fkey(KeyNumber::Down);
    type({"1", ENTER, down, down, down, down, "4", ENTER, fkey(KeyNumber::Up), "\t", fkey(KeyNumber::Del),
          ENTER, fkey(KeyNumber::F6)});
    ASSERT_TRUE(runSheet());
    EXPECT_EQ(machine.waits[8].rowCount, 5) << "after typing in row 5";
    EXPECT_EQ(machine.waits.back().rowCount, 5) << "after clearing row 5";
    EXPECT_EQ(doc.rowCount, 1);
    EXPECT_EQ(doc.dataTable.size(), 2u);
}

TEST_F(DataSheetTest, TooFewRowsKeepTheSheetAndANewInputNeverCalculates) {
    doc.pointCount[1] = 42;
    type({"1", ENTER, "2", ENTER, fkey(KeyNumber::F3), fkey(KeyNumber::F1), "y"});
    ASSERT_TRUE(runSheet());
    ASSERT_EQ(machine.sleeps.size(), 1u);
    const std::string message = "データ 数 不 足 ....";
    EXPECT_NE(machine.sleeps[0].rows[25].find(message), std::string::npos) << machine.sleeps[0].rows[25];
    EXPECT_EQ(app.nextMode, ModeNew);
    EXPECT_EQ(app.currentMode, 0);
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_EQ(doc.pointCount[1], 42) << "no calculation ran";
    EXPECT_EQ(doc.pointCount[0], 1);
}

TEST_F(DataSheetTest, ALoadLeavesEvenWithTooFewRows) {
    type({"1", ENTER, "2", ENTER, fkey(KeyNumber::F6)});
    ASSERT_TRUE(runSheet());
    EXPECT_TRUE(machine.sleeps.empty());
    EXPECT_EQ(app.nextMode, ModeLoad);
    EXPECT_EQ(app.unsavedChanges, 0);
}

TEST_F(DataSheetTest, SortingMovesTheRowsButChangesNothingElse) {
    setTable({{3.0f, 5.0f}, {E, 7.0f}, {1.0f, 9.0f}});
    type({fkey(KeyNumber::Down), fkey(KeyNumber::F8), fkey(KeyNumber::F7)});
    ASSERT_TRUE(runSheet());
    EXPECT_EQ(cell(1, 0), 1.0f);
    EXPECT_EQ(cell(1, 1), 9.0f);
    EXPECT_EQ(cell(2, 0), 3.0f);
    EXPECT_EQ(cell(3, 0), E);
    EXPECT_EQ(cell(3, 1), 7.0f);
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.recalcFlags, 0);
    // The cursor starts again at X of row 1, under a redrawn key bar.
    const SheetView& afterSort = machine.waits[2];
    EXPECT_EQ(afterSort.cursor.row, 4);
    EXPECT_EQ(afterSort.cursor.col, 4);
    EXPECT_EQ(afterSort.rows[25].find("整  列  中"), std::string::npos);
}

TEST_F(DataSheetTest, AGraphSettingsDialogThatIsNotThereCountsAsCancelled) {
    setTable({{1.0f, 2.0f}, {2.0f, 4.0f}});
    type({fkey(KeyNumber::F5), fkey(KeyNumber::F3)});
    ASSERT_TRUE(runSheet());
    EXPECT_EQ(machine.waits.size(), 2u) << "editing went on after f･5";
    EXPECT_EQ(app.nextMode, ModeResults);
}

int g_dialogRuns = 0;
void acceptingDialog() {
    ++g_dialogRuns;
    app.cancelled = 0;
}

TEST_F(DataSheetTest, AnAcceptedGraphSettingsDialogDraws) {
    setTable({{1.0f, 2.0f}, {2.0f, 4.0f}});
    g_dialogRuns = 0;
    SheetServices services;
    services.graphSettingsDialog = &acceptingDialog;
    type({fkey(KeyNumber::F5)});
    ASSERT_TRUE(runSheet(services));
    EXPECT_EQ(g_dialogRuns, 1);
    EXPECT_EQ(app.nextMode, ModeDraw);
}

std::vector<std::vector<float>> g_printedTable;
void recordingPrint(const PrintSettings&) {
    g_printedTable.clear();
    for (int row = 1; row <= doc.rowCount; ++row) {
        g_printedTable.push_back({doc.dataTable[row][0], doc.dataTable[row][1]});
    }
}

TEST_F(DataSheetTest, PrintingListsTheTableAsTheSheetShowsIt) {
    setTable({{1.0f, 2.0f}});
    SheetServices services;
    services.printDocument = &recordingPrint;
    type({fkey(KeyNumber::Down), "5", ENTER, "6", ENTER, fkey(KeyNumber::F10)});
    EXPECT_FALSE(runSheet(services));
    EXPECT_EQ(g_printedTable, (std::vector<std::vector<float>>{{1.0f, 2.0f}, {5.0f, 6.0f}}));
}

TEST_F(DataSheetTest, EscapeAsksAndSavesBeforeQuittingOnS) {
    type({"1", ENTER, "2", ENTER, "3", ENTER, "4", ESC, "n", ESC, "s"});
    ASSERT_TRUE(runSheet());
    EXPECT_EQ(app.nextMode, ModeSaveQuit);
    const std::string question = "データが保存されていません。終了しますか (Y:終了 N:中止 S:保存後終了)?  N";
    const std::string& line25 = machine.waits[machine.waits.size() - 3].rows[25];
    EXPECT_NE(line25.find(question), std::string::npos) << line25;
    EXPECT_EQ(doc.rowCount, 2);
    EXPECT_EQ(doc.dataTable[2][1], 4.0f);
}

TEST_F(DataSheetTest, EscapeWithoutChangesAsksOnlyToQuitAndYEnds) {
    type({ESC, "s", ESC, "y"});
    EXPECT_THROW(runSheet(), ProgramEnded);
    const std::string question = "終了しますか (Y/N)?  N";
    EXPECT_NE(machine.waits[1].rows[25].find(question), std::string::npos);
    // S is no answer to the plain question: the sheet stayed.
    EXPECT_EQ(machine.waits.size(), 4u);
}

TEST_F(DataSheetTest, ItemSettingsOweTheCalculationAndAChangedXOwesTheGraphToo) {
    struct Case {
        const char* what;
        std::initializer_list<Key> dialogKeys;
        int16_t recalcFlags;
        int16_t unsavedChanges;
    };
    const Key left = fkey(KeyNumber::Left);
    const Key f1 = fkey(KeyNumber::F1);
    const Case cases[] = {
        {"X exchanged with Y1", {ENTER, left, "1", f1}, 15, -1},
        {"a name edited", {ENTER, "T", f1}, 7, -1},
        {"the dialog left with ESC", {ENTER, "T", ESC}, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        setTable({{1.0f, 2.0f}, {2.0f, 4.0f}});
        type({fkey(KeyNumber::F2)});
        type(c.dialogKeys);
        // The keys run out when the sheet edits again after the dialog.
        EXPECT_FALSE(runSheet());
        EXPECT_EQ(app.recalcFlags, c.recalcFlags) << c.what;
        EXPECT_EQ(app.unsavedChanges, c.unsavedChanges) << c.what;
        TearDown();
    }
}

TEST_F(DataSheetTest, TheAnswersBeforeANewDocument) {
    struct Case {
        Key key;
        Key answer;
        int16_t nextMode;
    };
    const Case cases[] = {
        {fkey(KeyNumber::F1), "y", ModeNew},
        {fkey(KeyNumber::ShiftF1), "Y", ModeNewKeep},
        {fkey(KeyNumber::F1), "s", ModeSaveThenNew},
        {fkey(KeyNumber::ShiftF1), "S", ModeSaveThenNewKeep},
    };
    for (const Case& c : cases) {
        SetUp();
        setTable({{1.0f, 2.0f}, {2.0f, 4.0f}});
        type({"3", c.key, c.answer});
        EXPECT_TRUE(runSheet());
        EXPECT_EQ(app.nextMode, c.nextMode);
        TearDown();
    }
    // Any other answer stays on the sheet.
    SetUp();
    type({"3", fkey(KeyNumber::F1), "n", fkey(KeyNumber::F6)});
    EXPECT_TRUE(runSheet());
    EXPECT_EQ(app.nextMode, ModeLoad);
}

TEST_F(DataSheetTest, TheFileNameIsEditedOnTheTitleLine) {
    type({fkey(KeyNumber::ShiftF2), "abc", ENTER, fkey(KeyNumber::F6)});
    EXPECT_TRUE(runSheet());
    // The name is edited in overwrite mode.
    EXPECT_EQ(app.fileName.str(), "ABC_FILE.QD3");
    EXPECT_EQ(machine.waits[1].rows[25], "") << "line 25 is cleared for the edit";
    EXPECT_EQ(machine.waits.back().rows[1].substr(29, 12), "ABC_FILE.QD3");
}

TEST(RunCalculation, ShowsTheBusyMessageAndWorksOffTheRunsDocument) {
    machine_reset();
    doc = Document{};
    app = AppState{};
    app.colour(ColourRole::Busy) = 6;
    fillColumns(doc, {{1, 2, 3}, {2, 4, 6}});
    app.recalcFlags = RECALC_ALL;
    runCalculation();
    EXPECT_NE(screenRow(25).find("---  計  算  中  ---"), std::string::npos);
    EXPECT_EQ(console_color_at(25, 30), 6 + 16);  // blinking
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_NEAR(doc.coefB[1][1], 2.0, 1e-12);
    doc = Document{};
    app = AppState{};
    machine_reset();
}

}  // namespace
