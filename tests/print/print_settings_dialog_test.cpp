/*
 * Runs the print settings form on scripted keys and checks the screen, palette, flag word, file
 * name and comment lines it leaves. The machine stores a view at each wait for a key, so view n
 * shows the form after n keys and the last one shows it just before the closing key. A test
 * prepares settings, app and doc, queues its keys with type(), runs the form and then reads the
 * views. Scripts end in F1, F5 or ESC, because runForm() returns false when the keys run out
 * first.
 */
#include "print/print_settings_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "document/model/print_settings.h"
#include "platform/graphics.h"
#include "shell/colour_schemes.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"
#include "support/screen_text.h"

namespace {

constexpr int SCHEME = 1;
constexpr int DIMMED = 0x008;  // paletteValues[0] of the scheme

struct FormView {
    std::array<std::string, CONSOLE_MAX_LINES + 1> rows;  // 1 to 25, trailing blanks removed
    std::array<int, 16> palette{};
    // Rows and columns count from 1, as in the console calls, so row 0 and column 0 stay unused.
    std::array<std::array<int, CONSOLE_COLUMNS + 1>, CONSOLE_MAX_LINES + 1> colours{};
    CursorState cursor;
    int beeps = 0;
};

// Keeps the whole screen and the palette each time the form waits for a key.
class FormMachine : public RecordingMachine<FormView> {
public:
    FormMachine() : RecordingMachine(KeyHandOver::AtWaits, 1000) {}
    // A reference to the base class's list, so it shows whatever the base records and needs no
    // filling here.
    std::vector<FormView>& views = waits;

protected:
    FormView waitView() const override {
        FormView v;
        for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) {
            v.rows[row] = screenRowTrimmed(row);
            for (int col = 1; col <= CONSOLE_COLUMNS; ++col) v.colours[row][col] = console_color_at(row, col);
        }
        v.palette = currentPalette();
        v.cursor = console_cursor();
        v.beeps = beeps;
        return v;
    }
    FormView sleepView() const override { return waitView(); }
};

// The rule character is longer than one byte, so it is appended as a string. It is two columns
// wide: 14 on each side of the 14-column title make the 70 columns inside the frame.
std::string repeatRule(int count) {
    std::string rule;
    for (int i = 0; i < count; ++i) rule += "─";
    return rule;
}

// A dialog row: the frame, the inside padded to 70 columns, the frame.
std::string framed(const std::string& inside) {
    // The padding counts bytes, which works because the text takes one byte per screen column and
    // a double-width character two. Text over 70 bytes would wrap the unsigned subtraction and ask
    // for a huge string.
    return "    │" + inside + std::string(70 - inside.size(), ' ') + "│";
}

class PrintSettingsTest : public ScreenTest<FormMachine, KeyTyping::ByCharacter> {
protected:
    PrintSettings settings;

    void SetUp() override {
        ScreenTest::SetUp();
        // The scheme has to be in place before the form opens, since the tests compare the dimmed
        // and restored palette with its colours.
        InstallScheme(SCHEME);
        // The name is padded with blanks to eight characters before the dot, so it fills all 12
        // places of the field.
        app.fileName = "RESULTS .QD3";
    }
    // Runs the form; false when the keys ran out before it was left.
    bool runForm() {
        return runs([this] { PrintSettingsDialog(settings); });
    }
    // The palette entries the form dims, with the scheme's colour each had
    // before the form opened.
    static std::array<int, 7> graphEntries(const std::array<int, 16>& palette) {
        return {palette[4], palette[9], palette[10], palette[11], palette[12], palette[13], palette[14]};
    }
    static std::array<int, 7> schemeEntries() {
        // Slot 0 stands for palette entry 4, which is 0xF00 whatever the scheme holds. The others
        // come from the scheme: i = 9 fills slot 1 from paletteValues[2], and i = 14 fills slot 6
        // from paletteValues[7].
        std::array<int, 7> entries{0xF00};
        for (int i = 9; i <= 14; ++i) entries[static_cast<size_t>(i - 8)] = app.paletteValues[i - 7];
        return entries;
    }
    static std::array<int, 7> dimmedEntries() {
        std::array<int, 7> entries;
        entries.fill(DIMMED);
        return entries;
    }
    std::vector<int> cursorRows() const {
        std::vector<int> rows;
        for (const FormView& v : machine.views) rows.push_back(v.cursor.row);
        return rows;
    }
};

TEST_F(PrintSettingsTest, OpensOnTheRecordsSettingsWithTheGraphDimmed) {
    // 155 is 3 + 8 + 16 + 128: printer 3, size 2, file name and comments on, date and regression
    // off.
    settings.printFlags = 155;
    doc.printComments[0] = "温度 25℃";
    doc.printComments[4] = "last line";
    // Row 25 gets text first, so that finding it empty later proves the form cleared it.
    console_locate(25, 1);
    console_print("[N:新規]  command bar");
    type({ESC});
    ASSERT_TRUE(runForm());

    // The first view is taken before ESC is handed over, so it shows the form as it opened.
    const FormView& shown = machine.views.at(0);
    const std::string rule = repeatRule(14);
    const std::vector<std::pair<int, std::string>> expected{
        {10, "    ┌" + rule + " 印刷条件設定 " + rule + "┐"},
        {11, framed(" プリンター=[3]    1;PC-PR 　2;ESC/P  3;LIPS")},
        {12, framed(" 図印刷ｻｲｽﾞ=[2]    0;通常    1;2/3縮小    2;1/3縮小")},
        {13, framed(" ﾌｧｲﾙ名印字=[1]　　0;しない　1;する")},
        {14, framed(" 日付け印字=[0]    0;しない　1;する")},
        {15, framed(" 回帰式印字=[0]    0;しない　1;する")},
        {16, framed(" ｺﾒﾝﾄ印字  =[1]    0;しない　1;する")},
        {17, framed(" ファイル名=[RESULTS .QD3]")},
        {18, framed(" コメント")},
        {19, framed(" [温度 25℃")},
        {22, framed(" [")},
        {23, framed(" [last line")},
        {24, "    └" + repeatRule(8) + "  [f･1]実行  [f･5]中止  [ESC]ｷｬﾝｾﾙ  " + repeatRule(9) + "┘"},
    };
    for (const auto& [row, text] : expected) EXPECT_EQ(shown.rows[row], text) << "row " << row;
    EXPECT_EQ(shown.rows[25], "") << "the bar under the form is cleared";
    EXPECT_EQ(shown.cursor.row, 11);
    EXPECT_EQ(shown.cursor.col, 20);
    EXPECT_TRUE(shown.cursor.visible);
    EXPECT_EQ(graphEntries(shown.palette), dimmedEntries());
    const int fieldColour = app.colour(ColourRole::DialogFace) + 8;
    // Besides two digits, the cells are the start of the size options, the first letter of the
    // file name, the first letter of the first comment and the last letter of "last line", which
    // fills columns 9 to 17.
    for (const auto& [row, col] : {std::pair{11, 20}, {16, 20}, {12, 25}, {17, 20}, {19, 9}, {23, 17}}) {
        EXPECT_EQ(shown.colours[row][col], fieldColour) << row << "," << col;
    }
}

TEST_F(PrintSettingsTest, APrinterChoiceMovesTheSizeAndShowsItsSizes) {
    // The cursor stays on the printer field, so each digit replaces the one before. The size goes
    // 0, 1, 1, 1: ESC/P forces the 1, and the other two printers accept it as it is.
    type({"2", "3", "1", F1});
    ASSERT_TRUE(runForm());
    const std::string pr201 = " 0;通常    1;1/2縮小";
    const std::vector<FormView>& v = machine.views;
    // There is one view per key, and the count is asserted first because v[3] is read below.
    ASSERT_EQ(v.size(), 4u);
    const std::string printer2 = "    │ プリンター=[2]";
    const std::string size0 = " 図印刷ｻｲｽﾞ=[0]   ";
    const std::string size1 = " 図印刷ｻｲｽﾞ=[1]   ";
    EXPECT_EQ(v[0].rows[12], framed(size0 + pr201));
    // ESC/P cannot print the normal size, so the size becomes 1/2.
    EXPECT_EQ(v[1].rows[11].substr(0, printer2.size()), printer2);
    const std::string escp = "(0; -- )   1;1/2縮小";
    EXPECT_EQ(v[1].rows[12], framed(size1 + escp));
    const std::string lips = " 0;通常    1;2/3縮小    2;1/3縮小";
    EXPECT_EQ(v[2].rows[12], framed(size1 + lips));
    // Back to the PC-PR201, nothing of the longer LIPS text stays behind.
    EXPECT_EQ(v[3].rows[12], framed(size1 + pr201));
    EXPECT_EQ(v[3].beeps, 0);
    EXPECT_EQ(settings.printFlags, 1 + 4);
    EXPECT_EQ(app.cancelled, 0);
}

TEST_F(PrintSettingsTest, RefusedKeysBeepAndKeepTheDigit) {
    // Printer 0, size 2 on the PC-PR201, 2 in a switch field, and a key that
    // is no digit at all.
    type({"0", DOWN, "2", DOWN, "2", LEFT, "A", F1});
    ASSERT_TRUE(runForm());
    // The beeps come from 0, 2, 2, LEFT and A; DOWN and F1 make none.
    EXPECT_EQ(machine.beeps, 5);
    const std::string size0 = "    │ 図印刷ｻｲｽﾞ=[0]";
    EXPECT_EQ(machine.views.back().rows[12].substr(0, size0.size()), size0);
    EXPECT_EQ(settings.printFlags, 1);
    EXPECT_EQ(app.cancelled, 0);
}

TEST_F(PrintSettingsTest, EveryDigitFieldGoesIntoTheFlagWord) {
    // ENTER moves on to the next field just as DOWN does.
    type({"3", DOWN, "2", ENTER, "1", DOWN, "0", DOWN, "0", DOWN, "1", F1});
    ASSERT_TRUE(runForm());
    // Printer 3, size 2 as 8, file name as 16 and comments as 128; the two switches typed as 0 add
    // nothing.
    EXPECT_EQ(settings.printFlags, 3 + 8 + 16 + 128);
    EXPECT_EQ(app.cancelled, 0);
    EXPECT_EQ(app.unsavedChanges, 0);
    // Printing still draws on the dimmed graph and restores it itself.
    EXPECT_EQ(graphEntries(currentPalette()), dimmedEntries());
}

TEST_F(PrintSettingsTest, F5KeepsEverythingButPrintsNothing) {
    doc.printComments[1] = "old";
    // DOWN reaches the size, five ENTER keys the file name and two more DOWN keys the second
    // comment line. The file name field overwrites, so X replaces R, while the comment field
    // inserts, so "new" lands before "old".
    type({DOWN, "1", ENTER, ENTER, ENTER, ENTER, ENTER, "X", DOWN, DOWN, "new", F5});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(settings.printFlags, 1 + 4);
    EXPECT_EQ(app.fileName.str(), "XESULTS .QD3");
    EXPECT_EQ(doc.printComments[1].trimmed(), "newold");
    EXPECT_EQ(app.unsavedChanges, -1);
    // The flag is the same as after ESC although the edits were kept. The graph colours come back
    // at once, as no printing follows that would restore them.
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(graphEntries(currentPalette()), schemeEntries());
}

TEST_F(PrintSettingsTest, EscapeGivesEverythingBack) {
    settings.printFlags = 155;
    doc.printComments[0] = "kept";
    // The 1 also moves the size from 2 to 0, since the PC-PR201 has no second reduction, so ESC
    // has two digits to bring back.
    type({"1", DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, "x", DOWN, "typed", ESC});
    ASSERT_TRUE(runForm());
    const std::string renamed = framed(" ファイル名=[XESULTS .QD3]");
    // The last view precedes ESC and shows that there was a rename to undo; the typed x appears as
    // a capital.
    EXPECT_EQ(machine.views.back().rows[17], renamed) << "the rename was made";
    EXPECT_EQ(app.fileName.str(), "RESULTS .QD3");
    EXPECT_EQ(settings.printFlags, 155);
    EXPECT_EQ(doc.printComments[0].trimmed(), "kept");
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(graphEntries(currentPalette()), schemeEntries());
}

TEST_F(PrintSettingsTest, ACommentTypedBackToItsTextIsNoChange) {
    doc.printComments[2] = "abc";
    const Key BS = "\b";
    // Nine DOWN keys lead from row 11 to row 21, the third comment line, because row 18 is
    // skipped.
    type({DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, "X", BS, F1});
    ASSERT_TRUE(runForm());
    const std::vector<FormView>& v = machine.views;
    // The last view precedes F1 and the one before it precedes BS, so this one still has the X.
    EXPECT_EQ(v[v.size() - 2].rows[21], framed(" [Xabc")) << "the line was edited";
    EXPECT_EQ(doc.printComments[2].trimmed(), "abc");
    EXPECT_EQ(app.unsavedChanges, 0);
}

// UP on row 11 and DOWN on row 23 stay where they are without a beep. F3 in the file name and TAB
// in the first comment line also leave the cursor in its row.
TEST_F(PrintSettingsTest, MovingSkipsTheLabelRowAndStopsAtBothEnds) {
    // Other keys that end a text field edit the same field again.
    type({UP,   DOWN, DOWN, DOWN, DOWN, DOWN, ENTER, F3, DOWN, TAB, DOWN,
          DOWN, DOWN, DOWN, DOWN, UP,   UP,   UP,    UP, UP,   UP,  ESC});
    ASSERT_TRUE(runForm());
    // One row for each of the 22 keys, noted before the key acts; the label row 18 is missing on
    // the way down and on the way up.
    const std::vector<int> rows{11, 11, 12, 13, 14, 15, 16, 17, 17, 19, 19,
                                20, 21, 22, 23, 23, 22, 21, 20, 19, 17, 16};
    EXPECT_EQ(cursorRows(), rows);
    EXPECT_EQ(machine.beeps, 0);
    EXPECT_EQ(machine.views[7].cursor.col, 20) << "the file name";
    EXPECT_EQ(machine.views[9].cursor.col, 9) << "the first comment line";
}

// INS is pressed in the first comment line, yet J replaces the h of "hello" in the second, so the
// mode outlives the field it was set in.
TEST_F(PrintSettingsTest, TheCommentLinesShareOneInsertMode) {
    doc.printComments[1] = "hello";
    // Insert at first: X goes before AB. After INS the next line overwrites.
    type({DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, "AB", HOME, "X", INS, DOWN, "J", F1});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(doc.printComments[0].trimmed(), "XAB");
    EXPECT_EQ(doc.printComments[1].trimmed(), "Jello");
    EXPECT_EQ(app.unsavedChanges, -1);
}

TEST_F(PrintSettingsTest, OnlyTheCommentLinesSwitchTheInputMethod) {
    for (const int16_t fep : {int16_t{-1}, int16_t{0}}) {
        SCOPED_TRACE(fep);
        // Both rounds use one machine, so the switches of the first must go before the second is
        // recorded.
        machine.fepSwitches.clear();
        app.fepAutoControl = fep;
        type({DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, ESC});
        ASSERT_TRUE(runForm());
        // The file name's edit, then the comment's: each switches at its
        // start and off at its end.
        EXPECT_EQ(machine.fepSwitches, (std::vector<bool>{false, false, fep != 0, false}));
    }
}

TEST_F(PrintSettingsTest, ClosingClearsTheFormAndItsShadowOnly) {
    const std::string full(CONSOLE_COLUMNS, 'o');
    for (int row = 9; row <= 24; ++row) {
        console_locate(row, 1);
        console_color(7);
        console_print(full);
    }
    type({F5});
    ASSERT_TRUE(runForm());
    EXPECT_EQ(screenRowTrimmed(9), full);
    for (int row = 10; row <= 24; ++row) {
        // The form is 74 columns wide from column 5 and so ends at column 78, with its shadow in
        // column 79. The four letters to the left and the one in column 80 must survive.
        EXPECT_EQ(screenRowTrimmed(row), "oooo" + std::string(75, ' ') + "o") << row;
        EXPECT_EQ(console_color_at(row, 5), 0) << row;
        EXPECT_EQ(console_color_at(row, 79), 0) << row;
    }
    EXPECT_EQ(screenRowTrimmed(25), "");
}

}  // namespace
