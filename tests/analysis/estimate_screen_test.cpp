#include "analysis/estimate_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/graphics.h"
#include "sheet_fixture.h"

namespace {

// Series 1 follows y = 1 + 2x, series 2 y = log x, series 3 has no points.
class EstimateScreenTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        doc.seriesCount = 3;
        doc.pointCount = {3, 3, 3, 0, 0, 0, 0};
        doc.coefA[1][1] = 1.0;
        doc.coefB[1][1] = 2.0;
        doc.corrR[1][1] = 1.0f;
        doc.bestFormula[1] = 1;
        doc.coefA[3][2] = 0.0;
        doc.coefB[3][2] = 1.0 / std::log(10.0);  // kept in natural logarithms
        doc.corrR[3][2] = 0.9f;
        doc.bestFormula[2] = 3;
        doc.fitStatus[2][2] = -1;
        doc.bestFormula[3] = 1;
        app.currentMode = ModeResults;
    }
    bool runScreen(const SheetServices& services = {}) {
        try {
            EstimateScreen(printSettings, services);
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }
    // The 13 columns of series p on a row of a view, blanks kept.
    static std::string estimateOf(const SheetView& view, int line, int p) {
        std::string row = view.rows[static_cast<std::size_t>(line)];
        row.resize(CONSOLE_COLUMNS, ' ');
        return row.substr(static_cast<std::size_t>(12 * p - 4), 13);
    }
    static std::string xOf(const SheetView& view, int line) { return view.rows[line].substr(0, 8); }
    // The screen as it stands when the run ended.
    SheetView last() const { return machine.view(); }
};

TEST_F(EstimateScreenTest, TheScreenShowsHeadingsFormulasAndTheKeyBar) {
    EXPECT_FALSE(runScreen());
    EXPECT_EQ(app.currentMode, ModeEstimates);
    const SheetView v = last();
    const std::string title = "  ヴェルナⅡ＿推定値算出";
    EXPECT_EQ(v.rows[1].substr(0, title.size()), title);
    const std::string heading = "  X＼Y      Y 1         Y 2         Y 3";
    EXPECT_EQ(v.rows[3], heading);
    const std::string names = "(回帰式)   1.一次      3.対数";
    EXPECT_EQ(v.rows[4], names);
    EXPECT_EQ(v.rows[21], "    y1 = 2x +1    <r = 1>");
    EXPECT_EQ(v.rows[22], "    y2 =  Log(x)    <r = 0.9>");
    EXPECT_EQ(v.rows[23], "") << "series 3 has no formula";
    EXPECT_EQ(v.rows[25].substr(24, 6), "回帰式");
    EXPECT_EQ(v.cursor.row, 5);
    EXPECT_EQ(v.cursor.col, 1);
    // The grid ends under the last estimate line.
    EXPECT_EQ(gfx_point(63, 16 * 20 - 1), 9);
    EXPECT_NE(gfx_point(63, 16 * 20 + 8), 9);
}

TEST_F(EstimateScreenTest, EachXGetsALineOfEstimates) {
    type({"2", ENTER, "abc", ENTER, "-1", fkey(KeyNumber::Down)});
    EXPECT_FALSE(runScreen());
    const SheetView v = last();
    EXPECT_EQ(xOf(v, 5), "2       ");
    EXPECT_EQ(estimateOf(v, 5, 1), " 5           ");
    EXPECT_EQ(estimateOf(v, 5, 2), " .30103      ");
    EXPECT_EQ(xOf(v, 6), "0       ") << "a text that is no number reads as 0";
    EXPECT_EQ(estimateOf(v, 6, 1), " 1           ");
    EXPECT_EQ(estimateOf(v, 6, 2), " OverFlow    ") << "no logarithm of 0";
    EXPECT_EQ(estimateOf(v, 7, 2), " OverFlow    ");
    EXPECT_EQ(estimateOf(v, 7, 1), "-1           ");
    EXPECT_EQ(estimateOf(v, 5, 3), std::string(13, ' ')) << "series 3 has no points";
    EXPECT_EQ(v.cursor.row, 8);
}

// A pasted table must not hold a number the formula never gave: an estimate
// without a value leaves its field empty, and its row keeps the tab so the
// other columns stay where they belong.
TEST_F(EstimateScreenTest, TheCopyLeavesAnEstimateWithoutAValueEmpty) {
    struct Case {
        int16_t formula;  // series 2's chosen formula
        const char* atTwo;
        const char* atMinusOne;
        const char* why;
    };
    const Case cases[] = {
        {3, "2\t5\t0.30103001", "-1\t-1\t", "no logarithm of -1"},
        {2, "2\t5\t", "-1\t-1\t", "the exponential fit failed"},
        {0, "2\t5\t", "-1\t-1\t", "no formula at all"},
    };
    for (const Case& c : cases) {
        SetUp();
        doc.bestFormula[2] = c.formula;
        type({"2", ENTER, "-1", ENTER, fkey(KeyNumber::Copy)});
        EXPECT_FALSE(runScreen());
        const std::string copied = clipboard_get_text();
        EXPECT_EQ(lineOf(copied, 4), "X\tY 1\tY 2") << copied;
        EXPECT_EQ(lineOf(copied, 5), c.atTwo) << c.why;
        EXPECT_EQ(lineOf(copied, 6), c.atMinusOne) << c.why;
    }
}

TEST_F(EstimateScreenTest, TheAreaScrollsFromItsLastLine) {
    // Lines 5 to 20 take sixteen values; each value on the last line scrolls
    // the area, so that the input line stays there, empty.
    for (int i = 1; i <= 18; ++i) type({std::to_string(i), ENTER});
    EXPECT_FALSE(runScreen());
    const SheetView v = last();
    EXPECT_EQ(v.rows[5].substr(0, 2), "4 ");
    EXPECT_EQ(v.rows[19].substr(0, 2), "18");
    EXPECT_EQ(estimateOf(v, 19, 1), " 37          ");
    EXPECT_EQ(v.rows[20], "");
    EXPECT_EQ(v.rows[21], "    y1 = 2x +1    <r = 1>") << "the formulas stay";
    EXPECT_EQ(v.cursor.row, 20);
}

TEST_F(EstimateScreenTest, SixSeriesEndTheirLinesAtColumn80) {
    doc.seriesCount = 6;
    for (int p = 1; p <= 6; ++p) {
        doc.pointCount[p] = 3;
        doc.bestFormula[p] = 1;
        doc.coefA[1][p] = 1.0;
        doc.coefB[1][p] = 1e12;
    }
    // Lines 5 to 17 take thirteen values; the thirteenth and the fourteenth
    // scroll the area once each.
    for (int i = 1; i <= 14; ++i) type({std::to_string(i), ENTER});
    EXPECT_FALSE(runScreen());
    const SheetView v = last();
    EXPECT_EQ(v.rows[5].substr(0, 2), "3 ") << "one scroll for one line";
    EXPECT_EQ(v.rows[6].substr(0, 2), "4 ");
    ASSERT_EQ(v.rows[16].substr(0, 2), "14");
    EXPECT_EQ(v.rows[16].substr(68), " 1.4E+13");
    EXPECT_EQ(v.rows[17], "");
    EXPECT_EQ(v.rows[18], "    y1 = (1E+12)x +1    <r = 1>");
}

TEST_F(EstimateScreenTest, ABadOrEmptyXComputesNothing) {
    type({"1e39", ENTER});
    EXPECT_FALSE(runScreen());
    ASSERT_EQ(machine.sleeps.size(), 1u);
    const std::string message = "扱える数の範囲は ±1.175E-38～3.402E+38 です ....";
    EXPECT_NE(machine.sleeps[0].rows[25].find(message), std::string::npos);
    const SheetView v = last();
    EXPECT_EQ(v.rows[5], "1e39") << "the text stays to be corrected";
    EXPECT_EQ(estimateOf(v, 5, 1), std::string(13, ' '));
    EXPECT_EQ(v.cursor.row, 5);
    EXPECT_EQ(v.rows[25].substr(24, 6), "回帰式") << "the key bar is back";

    SetUp();
    type({ENTER, ENTER});
    EXPECT_FALSE(runScreen());
    EXPECT_EQ(machine.beeps, 2);
    EXPECT_EQ(last().cursor.row, 5);
}

TEST_F(EstimateScreenTest, TheFormulaDialogChangesTheChosenFormulas) {
    const Key f1 = fkey(KeyNumber::F1);
    type({"2", ENTER, fkey(KeyNumber::F4), "5", ENTER, "2", "4", f1});
    EXPECT_FALSE(runScreen());
    EXPECT_EQ(doc.bestFormula[1], 5);
    EXPECT_EQ(doc.bestFormula[2], 4) << "2 is not allowed for series 2 and was not taken";
    EXPECT_EQ(doc.bestFormula[3], 1);
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(machine.beeps, 1);
    // The dialog over the screen, with its grid in the dialog's colour.
    const SheetView& open = machine.waits[3];
    const std::string series1 = "│     Y1 = [1] (12345)        │";
    EXPECT_EQ(open.rows[13].substr(32), series1);
    const std::string series2 = "│     Y2 = [3] (1345)         │";
    EXPECT_EQ(open.rows[14].substr(32), series2);
    EXPECT_EQ(open.rows[25], "");
    EXPECT_EQ(open.cursor.row, 13);
    EXPECT_EQ(open.cursor.col, 46);
    const SheetView v = last();
    const std::string names = "(回帰式)   5.二次      4.羃乗";
    EXPECT_EQ(v.rows[4], names);
    EXPECT_EQ(v.rows[5], "") << "the estimates went with the old formulas";
    EXPECT_EQ(v.rows[13], "") << "the dialog is gone";
    EXPECT_EQ(v.rows[22], "    y2 = 1    <r = 0>");
    EXPECT_EQ(gfx_palette_value(9), app.paletteValues[2]);
}

TEST_F(EstimateScreenTest, AnEscapedFormulaDialogChangesNothing) {
    type({"2", ENTER, fkey(KeyNumber::F4), "3", ESC});
    EXPECT_FALSE(runScreen());
    EXPECT_EQ(doc.bestFormula[1], 1);
    const SheetView v = last();
    EXPECT_EQ(estimateOf(v, 5, 1), " 5           ") << "the estimates stay";
    EXPECT_EQ(v.rows[13], "");
    EXPECT_EQ(v.cursor.row, 6);
}

TEST_F(EstimateScreenTest, CommandKeysLeaveForTheirModes) {
    const struct {
        KeyNumber key;
        int16_t mode;
    } cases[] = {
        {KeyNumber::F2, ModeUpdate},        {KeyNumber::F3, ModeResults},
        {KeyNumber::F6, ModeLoad},          {KeyNumber::F7, ModeSave},
        {KeyNumber::ShiftF5, ModeDraw},     {KeyNumber::ShiftF6, ModeLoadDraw},
        {KeyNumber::ShiftF7, ModeSaveQuit}, {KeyNumber::F1, ModeNew},
        {KeyNumber::ShiftF1, ModeNewKeep},
    };
    for (const auto& c : cases) {
        SetUp();
        type({"12", fkey(c.key)});
        EXPECT_TRUE(runScreen()) << static_cast<int>(c.key);
        EXPECT_EQ(app.nextMode, c.mode) << static_cast<int>(c.key);
        TearDown();
    }
}

TEST_F(EstimateScreenTest, UnsavedDataIsAskedAboutBeforeANewDocumentOrQuitting) {
    const struct {
        KeyNumber key;
        Key answer;
        int16_t mode;
    } cases[] = {
        {KeyNumber::F1, "y", ModeNew},
        {KeyNumber::F1, "s", ModeSaveThenNew},
        {KeyNumber::ShiftF1, "ﾝ", ModeNewKeep},
        {KeyNumber::ShiftF1, "ﾄ", ModeSaveThenNewKeep},
    };
    for (const auto& c : cases) {
        SetUp();
        app.unsavedChanges = -1;
        type({fkey(c.key), c.answer});
        EXPECT_TRUE(runScreen());
        EXPECT_EQ(app.nextMode, c.mode);
        const std::string question =
            "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";
        EXPECT_NE(machine.waits[1].rows[25].find(question), std::string::npos);
        TearDown();
    }
    SetUp();
    app.unsavedChanges = -1;
    type({fkey(KeyNumber::F1), "n", ESC, "n", ESC, "s"});
    EXPECT_TRUE(runScreen());
    EXPECT_EQ(app.nextMode, ModeSaveQuit);
    const std::string quit = "データが保存されていません。終了しますか (Y:実行 N:中止 S:保存後実行)?　N";
    EXPECT_NE(machine.waits[3].rows[25].find(quit), std::string::npos);
    EXPECT_EQ(machine.waits[2].rows[25].substr(24, 6), "回帰式") << "N went back to the screen";
}

TEST_F(EstimateScreenTest, EscapeWithoutChangesAsksOnlyToQuit) {
    type({ESC, "s", ESC, "y"});
    EXPECT_THROW(runScreen(), ProgramEnded);
    const std::string question = "終了しますか (Y/N)?  N";
    EXPECT_NE(machine.waits[1].rows[25].find(question), std::string::npos);
    EXPECT_EQ(machine.waits.size(), 4u) << "S is no answer to the plain question";
}

int g_dialogRuns = 0;
int16_t g_dialogAnswer = 0;
void graphDialog() {
    ++g_dialogRuns;
    app.cancelled = g_dialogAnswer;
}

std::vector<std::string> g_printedLines;
void recordingPrint(const PrintSettings&) {
    g_printedLines.push_back(screenRow(5));
}

TEST_F(EstimateScreenTest, GraphSettingsAndPrintingAreHandedIn) {
    SheetServices services;
    services.graphSettingsDialog = &graphDialog;
    services.printDocument = &recordingPrint;
    g_dialogRuns = 0;
    g_dialogAnswer = -1;
    g_printedLines.clear();
    type({"2", ENTER, fkey(KeyNumber::F10), fkey(KeyNumber::F5), fkey(KeyNumber::F3)});
    EXPECT_TRUE(runScreen(services));
    EXPECT_EQ(g_printedLines, std::vector<std::string>{"2        5           .30103"})
        << "printed as the screen shows it";
    EXPECT_EQ(g_dialogRuns, 1);
    EXPECT_EQ(app.nextMode, ModeResults) << "a cancelled dialog stays on the screen";

    SetUp();
    g_dialogAnswer = 0;
    type({fkey(KeyNumber::F5)});
    EXPECT_TRUE(runScreen(services));
    EXPECT_EQ(app.nextMode, ModeDraw);

    SetUp();
    type({fkey(KeyNumber::F5), fkey(KeyNumber::F2)});
    EXPECT_TRUE(runScreen());
    EXPECT_EQ(app.nextMode, ModeUpdate) << "without a dialog f･5 counts as cancelled";
}

TEST_F(EstimateScreenTest, TheFileNameIsEditedOnTheTitleLine) {
    type({"7", fkey(KeyNumber::ShiftF2), "abc", ENTER, ENTER});
    EXPECT_FALSE(runScreen());
    EXPECT_EQ(app.fileName.str(), "ABC_FILE.QD3");
    EXPECT_EQ(machine.waits[2].rows[25], "") << "line 25 is cleared for the edit";
    EXPECT_EQ(estimateOf(last(), 5, 1), " 15          ") << "the typed X was kept";
}

}  // namespace
