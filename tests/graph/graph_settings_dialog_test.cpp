/*
 * Runs the whole graph settings form on queued keys and checks what it shows, what it writes to
 * doc and how it ends. type() queues keys and runForm() works through them, while the machine
 * keeps a view for each key wait and each sleep; many tests count back from the last wait. f･1
 * writes and sets app.cancelled to 0, f･5 writes but leaves it at -1, and ESC drops the edits.
 * When an axis check fails, the message appears on row 25, nothing is written and the form stays
 * open at the value.
 */
#include "graph/graph_settings_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "graph/graph_settings_dialog_rules.h"
#include "graph_settings_fixture.h"

namespace {

// The form opens on row 6, so five DOWNs reach the second comment on row 11; a sixth goes on to
// the first data name on row 14.
const std::initializer_list<Key> TO_COMMENT2 = {DOWN, DOWN, DOWN, DOWN, DOWN};
const std::initializer_list<Key> TO_Y1_NAME = {DOWN, DOWN, DOWN, DOWN, DOWN, DOWN};
// From the second comment ENTER goes to the legend content and then to its position; DOWN from
// there enters the horizontal axis column at its type on row 14.
const std::initializer_list<Key> TO_HORIZONTAL_TYPE = {DOWN, DOWN, DOWN, DOWN, DOWN, ENTER, ENTER, DOWN};

// The bytes of a screen row from a column on.
std::string shownAt(const FormView& view, int row, int column, size_t count) {
    // Rows are indexed by their screen number, so rows[25] is the message line, while columns
    // count from 1 and need the shift to a string offset.
    return view.rows[row].substr(static_cast<size_t>(column - 1), count);
}

TEST_F(GraphSettingsTest, TheFormHidesTheGraphAndPutsTheScreenBackWhenItCloses) {
    console_locate(10, 30);
    console_color(7);
    console_print("beneath the form");
    console_locate(25, 1);
    console_print("old message");
    const FormView before = machine.view();
    type({ESC});
    ASSERT_TRUE(runForm());
    const FormView& open = machine.waits.front();
    EXPECT_EQ(open.rows[25], std::string(80, ' '));
    EXPECT_NE(open.rows[5].find("作図条件設定"), std::string::npos);
    EXPECT_EQ(open.cursor.row, 6);
    EXPECT_EQ(open.cursor.col, 21);
    EXPECT_EQ(shownAt(open, 6, 21, 6), "Growth");
    // These entries all take the colour of paletteValues[0] while the form is open, which is what
    // hides the graph.
    for (const int entry : {4, 9, 10, 11, 12, 13, 14})
        EXPECT_EQ(open.palette[entry], app.paletteValues[0]) << entry;

    const FormView after = machine.view();
    for (int row = 5; row <= 24; ++row) EXPECT_EQ(after.rows[row], before.rows[row]) << "row " << row;
    // Entries 9 to 14 come back from paletteValues[2] to paletteValues[7].
    for (int entry = 9; entry <= 14; ++entry) EXPECT_EQ(after.palette[entry], app.paletteValues[entry - 7]);
    EXPECT_EQ(after.palette[4], 0xF00);
    EXPECT_FALSE(after.cursor.visible);
    EXPECT_EQ(app.cancelled, -1);
}

TEST_F(GraphSettingsTest, F1WithoutTouchingAnythingDrawsAndLeavesTheDocumentUnchanged) {
    // The field shows 43 bytes, so storing what is on screen would cut the 60 and count as a
    // change.
    doc.graphTexts[0] = std::string(60, 'L');  // longer than the field shows
    const Document before = doc;
    type({F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(app.cancelled, 0);
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(doc.graphTexts, before.graphTexts);
    EXPECT_EQ(doc.legendCode, before.legendCode);
}

TEST_F(GraphSettingsTest, EscapeThrowsAwayEveryEdit) {
    const Document before = doc;
    // The keys edit the title, the second comment and the marker of series 1, so ESC has to drop
    // three kinds of edits together.
    type({"New", DOWN, DOWN, DOWN, DOWN, DOWN, "3", DOWN, RIGHT, "E", DOWN, ESC});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(doc.graphTexts, before.graphTexts);
    EXPECT_EQ(doc.seriesStyle[1].marker, before.seriesStyle[1].marker);
}

TEST_F(GraphSettingsTest, F5WritesTheEditsWithoutDrawing) {
    // Typing overwrites, so a G on top of Growth leaves the title as it was.
    type({"G", DOWN, "Time", DOWN, DOWN, DOWN, DOWN, "Rate", F5});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(doc.graphTexts[0].trimmed(), "Growth");
    EXPECT_EQ(doc.graphTexts[1].trimmed(), "Time");
    // The stored text is padded to 67 bytes, more than the field shows.
    EXPECT_EQ(doc.graphTexts[1].str().size(), 67u);
    EXPECT_EQ(doc.comments[1].trimmed(), "Rate");
}

TEST_F(GraphSettingsTest, DataNamesGoToTheColumnsThatFeedTheSeries) {
    // Series 1 takes its data from column 2, so the name typed on row 14 belongs to itemNames[2].
    doc.columnOrder = {0, 2, 1, 3, 4, 5, 6};
    type(TO_Y1_NAME);
    // The blanks overtype what is left of the old name.
    type({"Dose      ", F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(doc.itemNames[2].trimmed(), "Dose");
    EXPECT_EQ(doc.itemNames[1], defaultItemName(1));
}

TEST_F(GraphSettingsTest, AFormulaWithoutAFitIsRefusedAsLineKind) {
    // With this status at -1, line kind 3 is refused for series 1. The ? typed next replaces it
    // and is stored as 36; the a for series 2 is stored as 10, in line with letters that run from
    // A = 10 to Z = 35.
    doc.fitStatus[3][1] = -1;
    type(TO_Y1_NAME);
    type({TAB, TAB, "3", ENTER, "?", ENTER, "a", ENTER, F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(machine.beeps, 1);
    EXPECT_EQ(doc.seriesStyle[1].lineKind, 36);
    EXPECT_EQ(doc.seriesStyle[2].lineKind, 10);
    // The refused digit stayed in the field to be corrected: the wait for
    // the first key after the beep.
    const FormView* refused = nullptr;
    for (const FormView& v : machine.waits) {
        if (v.beepsBefore == 1 && refused == nullptr) refused = &v;
    }
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(shownAt(*refused, 14, 26, 1), "3");
    EXPECT_EQ(refused->cursor.row, 14);
    EXPECT_EQ(refused->cursor.col, 26);
}

TEST_F(GraphSettingsTest, SecondHelpLineServesTheMarkerAndIsBlankedAfterIt) {
    type(TO_Y1_NAME);
    type({TAB, TAB, TAB, ESC});
    ASSERT_TRUE(runForm());
    const std::string markerHelp = "1=○ 2=● 3=◇";
    const std::string markerHelp2 = "E    F    G";
    const std::string lineHelp2 = "A,B,C･･,Z,?=自在曲線";
    // Counted back from ESC, the third last wait has the cursor on the marker, the second last on
    // the line kind and the last on the item after it.
    const FormView& onMarker = machine.waits[machine.waits.size() - 3];
    EXPECT_EQ(shownAt(onMarker, 21, 6, markerHelp.size()), markerHelp);
    EXPECT_EQ(shownAt(onMarker, 22, 6, markerHelp2.size()), markerHelp2);
    EXPECT_EQ(shownAt(machine.waits[machine.waits.size() - 2], 22, 6, lineHelp2.size()), lineHelp2);
    const FormView& onStyle = machine.waits.back();
    EXPECT_EQ(shownAt(onStyle, 22, 6, 70), std::string(70, ' '));
}

TEST_F(GraphSettingsTest, AxisTypeTakesItsInitialLetterInEitherCaseOrKana) {
    type(TO_HORIZONTAL_TYPE);
    type({"l", "x", "ﾐ", "L", F5});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(doc.axes[0].axisType, -1);
    // The wait at n - 4 follows l, n - 3 follows x and n - 2 follows ﾐ, which shares the N key on
    // a JIS keyboard and sets Normal. The final L gives the stored -1.
    const size_t n = machine.waits.size();
    EXPECT_EQ(shownAt(machine.waits[n - 4], 14, 49, 7), "Log    ");
    EXPECT_EQ(shownAt(machine.waits[n - 3], 14, 49, 7), "Log    ") << "x is ignored";
    EXPECT_EQ(shownAt(machine.waits[n - 2], 14, 49, 7), "Normal ");
    EXPECT_TRUE(machine.waits[n - 2].cursor.visible);
    EXPECT_EQ(machine.waits[n - 2].cursor.col, 49);
    EXPECT_EQ(machine.beeps, 0);
}

TEST_F(GraphSettingsTest, AFailingCheckShowsItsMessageAndSendsTheCursorToTheValue) {
    doc.axes[1].end = 0.0f;
    type({F1, "50", F1});
    ASSERT_TRUE(runForm());
    ASSERT_EQ(machine.sleeps.size(), 1u);
    EXPECT_NE(machine.sleeps[0].rows[25].find(END_NOT_ABOVE_START), std::string::npos);
    // waits[1] is the first wait after the message, with the cursor on the end of the left axis,
    // so 50 can be typed without moving.
    const FormView& back = machine.waits[1];
    EXPECT_EQ(back.cursor.row, 16);
    EXPECT_EQ(back.cursor.col, 59);
    EXPECT_EQ(doc.axes[1].end, 50.0f);
    EXPECT_EQ(app.cancelled, 0);
}

TEST_F(GraphSettingsTest, NothingIsWrittenWhileAnAxisFails) {
    // The axis check has to come before any writing, or the new title would reach doc although the
    // form stays open.
    doc.axes[0].interval1 = 0.01f;
    type({"Changed", F5, ESC});
    ASSERT_TRUE(runForm());
    ASSERT_EQ(machine.sleeps.size(), 1u);
    EXPECT_NE(machine.sleeps[0].rows[25].find(TOO_MANY_TICKS), std::string::npos);
    EXPECT_EQ(machine.waits.back().cursor.row, 17);
    EXPECT_EQ(machine.waits.back().cursor.col, 49);
    EXPECT_EQ(doc.graphTexts[0].trimmed(), "Growth");
    EXPECT_EQ(app.unsavedChanges, 0);
}

TEST_F(GraphSettingsTest, ANarrowPlotRefusesAnOutsideLegend) {
    type(TO_COMMENT2);
    // The 5 is refused when ENTER tries to leave the field. The 1 replaces it and becomes the
    // hundreds digit of legendCode, giving 132.
    type({TAB, "5", ENTER, "1", ENTER, F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(machine.beeps, 1) << "5 refused";
    EXPECT_EQ(doc.legendCode, 132);
    const std::string narrowHelp = "凡例位置 : 1=左上、2=右上、3=右下、4=左下 ";
    // Five DOWNs and TAB have been taken by waits[6], so it shows the form on the legend position.
    EXPECT_EQ(shownAt(machine.waits[6], 21, 6, narrowHelp.size()), narrowHelp);
}

TEST_F(GraphSettingsTest, ANarrowPlotMovesAStoredOutsideLegendInsideOnClosing) {
    // This 5 was stored and not typed, so the entry check does not meet it. Closing turns 532 into
    // 432 and marks the document as changed although no field was edited.
    doc.legendCode = 532;
    type({F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(doc.legendCode, 432);
    EXPECT_EQ(app.unsavedChanges, -1);
}

TEST_F(GraphSettingsTest, AWiderPlotKeepsTheOutsideLegend) {
    doc.sizeCode = 211;
    type(TO_COMMENT2);
    type({TAB, "5", ENTER, F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(machine.beeps, 0);
    EXPECT_EQ(doc.legendCode, 532);
}

TEST_F(GraphSettingsTest, ANonPositiveIntervalCannotBeEntered) {
    type(TO_HORIZONTAL_TYPE);
    // Three ENTERs pass from the type over start and end to the first interval. 0 and -2 each beep
    // and hold the cursor there until 0.5 is accepted.
    type({ENTER, ENTER, ENTER, "0", ENTER, "-2", ENTER, "0.5", ENTER, F5});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(machine.beeps, 2);
    EXPECT_EQ(doc.axes[0].interval1, 0.5f);
}

TEST_F(GraphSettingsTest, PassingThroughALongNumberKeepsItWhole) {
    // The field has room for 8 characters, so the last digit is cut on screen. Leaving it
    // untouched must not read the shown text back, or the start would become -1234.56.
    doc.axes[1].start = -1234.567f;
    type(TO_HORIZONTAL_TYPE);
    type({RIGHT, ENTER, ENTER, F5});
    ASSERT_TRUE(runForm());
    const FormView& onStart = machine.waits[machine.waits.size() - 2];
    EXPECT_EQ(shownAt(onStart, 15, 59, 8), "-1234.56");
    // The data range is on row 22 while an axis value is edited.
    const std::string range = "ﾃﾞｰﾀ最小値= 0(X),-1.5(Y)   最大値= 9(X), 40(Y)";
    EXPECT_NE(onStart.rows[22].find(range), std::string::npos);
    EXPECT_EQ(doc.axes[1].start, -1234.567f);
    EXPECT_EQ(app.unsavedChanges, 0);
}

TEST_F(GraphSettingsTest, GridTakesOnlyItsThreeDigits) {
    type(TO_HORIZONTAL_TYPE);
    // Five ENTERs lead from the type on row 14 to the grid on row 19, where 3 is refused and 1 is
    // taken.
    type({ENTER, ENTER, ENTER, ENTER, ENTER, "3", ENTER, "1", F5});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(machine.beeps, 1);
    EXPECT_EQ(doc.axes[0].grid, 1);
}

TEST_F(GraphSettingsTest, ShiftF1RenamesTheDocumentAndReturnsToTheSameField) {
    const Key del = special_key(KeyNumber::Del);
    // Five letters and three DELs cover the eight places of the name, which is stored in capitals
    // and padded to eight before the extension.
    type({DOWN, special_key(KeyNumber::ShiftF1), "graph", del, del, del, ENTER, ESC});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(app.fileName.str(), "GRAPH   .QD3");
    EXPECT_EQ(machine.waits.back().cursor.row, 7);
    EXPECT_EQ(machine.waits.back().cursor.col, 21);
}

TEST_F(GraphSettingsTest, F2OpensTheFigureFormatAndReturnsToTheSameField) {
    type({DOWN, F2, ESC, F1});
    ASSERT_TRUE(runForm());
    // waits[1] is the form after DOWN, waits[2] the figure format on top of it and waits[3] the
    // form again, which must have its covered rows back.
    const FormView& figure = machine.waits[2];
    EXPECT_NE(figure.rows[13].find("図の形式設定"), std::string::npos);
    const FormView& back = machine.waits[3];
    EXPECT_EQ(back.cursor.row, 7);
    EXPECT_EQ(back.cursor.col, 21);
    for (int row = 13; row <= 24; ++row)
        EXPECT_EQ(back.rows[row], machine.waits[1].rows[row]) << "row " << row;
    // ESC there discards only that form's changes; f･1 here still draws.
    EXPECT_EQ(app.cancelled, 0);
}

TEST_F(GraphSettingsTest, AWidthChosenInTheFigureFormatFreesTheOutsideLegend) {
    // Item 2 of the figure format is the horizontal size.
    type({F2, ENTER, ENTER, "2", F1});
    type(TO_COMMENT2);
    type({TAB, "5", ENTER, F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(machine.beeps, 0);
    EXPECT_EQ(doc.sizeCode, 211);
    EXPECT_EQ(doc.legendCode, 532);
    const std::string wideHelp = "凡例位置 : 1=左上、2=右上、3=右下、4=左下、5=右外";
    EXPECT_EQ(shownAt(machine.waits[machine.waits.size() - 3], 21, 6, wideHelp.size()), wideHelp);
}

}  // namespace
