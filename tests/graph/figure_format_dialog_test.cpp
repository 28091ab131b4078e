/*
 * Drives the figure format dialog with queued keys and checks the form it shows, the packed codes
 * it leaves in doc, the beeps and the change mark. run() queues the keys and then opens the
 * dialog, while FormMachine stores a FormView at each wait, so waits[n] shows the form after n
 * keys. The tests share the globals doc, app and machine, and compare doc with a fresh Document
 * where nothing may change. The last two tests need no screen and call the item rules directly:
 * reading typed text, range limits and packing.
 */
#include "graph/figure_format_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console_harness.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "graph/figure_format_items.h"
#include "support/recording_machine.h"
#include "support/screen_test.h"

namespace {

constexpr int FACE = 3;
// Fields are drawn 8 above the face colour: 3 + 8 = 11.
constexpr int FIELD_COLOUR = FACE + 8;

// The form's rows (13 to 24, columns 3 to 56), the colours of its fields
// and the cursor, as the dialog shows them when it waits for a key.
struct FormView {
    // rows[0] is screen row 13, the top border, so item i stands in rows[i + 1].
    std::vector<std::string> rows;
    // Sampling starts at row 14, below the border, so here index i is item i itself.
    std::vector<int> fieldColours;
    CursorState cursor;
};

class FormMachine : public RecordingMachine<FormView> {
public:
    FormMachine() : RecordingMachine(KeyHandOver::AtWaits, 1000) {}

protected:
    FormView waitView() const override {
        FormView v;
        for (int row = 13; row <= 24; ++row) v.rows.push_back(screenText(row, 3, 54));
        // Column 17 is the first character between the brackets: the border takes 2 columns from
        // column 3 on, the label 10, and "=[" 2 more.
        for (int row = 14; row <= 23; ++row) v.fieldColours.push_back(console_color_at(row, 17));
        v.cursor = console_cursor();
        return v;
    }
    FormView sleepView() const override { return waitView(); }
};

std::string framed(const std::string& inside) {
    // Padding counts bytes, one for each screen column: two borders of 2 and 50 between them make
    // the 54 that waitView() reads. Text longer than 50 would wrap the subtraction round and make
    // the string constructor throw.
    return "│" + inside + std::string(50 - inside.size(), ' ') + "│";
}

struct Codes {
    int16_t titleCode, sizeCode, tickFrameCode, legendCode, yNameDirection, boldMask;
    bool operator==(const Codes&) const = default;
};

Codes codesOf(const Document& d) {
    // The braces fill Codes by position and its members share one type, so two swapped codes would
    // still compile.
    return {d.titleCode, d.sizeCode, d.tickFrameCode, d.legendCode, d.yNameDirection, d.boldMask};
}

// gtest finds this through the argument type, so it must stay in the namespace of Codes; without
// it a failed comparison would print raw bytes.
void PrintTo(const Codes& c, std::ostream* os) {
    *os << "title " << c.titleCode << " size " << c.sizeCode << " tickFrame " << c.tickFrameCode << " legend "
        << c.legendCode << " yName " << c.yNameDirection << " bold " << c.boldMask;
}

class FigureFormat : public ScreenTest<FormMachine> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The four roles get four different colours, so a form painted with another role cannot
        // pass for the right one.
        app.colour(ColourRole::TitleLine) = 7;
        app.colour(ColourRole::DialogFace) = 5;
        app.colour(ColourRole::WideDialogFace) = FACE;
        app.colour(ColourRole::WideDialogShadow) = 1;
    }
    void run(std::initializer_list<Key> keys) {
        type(keys);
        FigureFormatDialog();
        EXPECT_TRUE(machine.keys.empty()) << "the dialog ended before its last key";
    }
    std::vector<int> cursorRows() const {
        std::vector<int> rows;
        for (const FormView& s : machine.waits) rows.push_back(s.cursor.row);
        return rows;
    }
};

TEST_F(FigureFormat, ShowsEveryItemAndPutsTheScreenBack) {
    for (int row = 12; row <= 25; ++row) {
        console_locate(row, 1);
        // The colour follows the row, so row 20, which the form covers, must come back as 20 % 8 =
        // 4.
        console_color(row % 8);
        console_print("作図条件設定の画面 " + std::to_string(row) + std::string(50, '.'));
    }
    std::vector<std::string> before;
    for (int row = 1; row <= 25; ++row) before.push_back(screenText(row, 1, 80));

    run({ESC});

    const std::vector<std::string> expected = {
        "┌────────  図の形式設定  ─────────┐",
        framed("表題位置  =[1] (1;下部 2;上部)"),
        framed("表題飾り  =[2] (1;無し 2;下線 3;囲枠 4;影枠)"),
        framed("横軸ｻｲｽﾞ  =[3] (1;288  2;316  3;460ﾄﾞｯﾄ)"),
        framed("縦軸ｻｲｽﾞ  =[1] (1;288  2;316ﾄﾞｯﾄ)"),
        framed("Ｙ軸名称  =[1] (1;横書 2;縦書)"),
        framed("目盛線    =[3] (1;内側 2;外側 3;両内側 4;両外側)"),
        framed("全体枠形  =[1] (1;ロ型 2;L_型)"),
        framed("全体枠太さ=[1] (1;太線 2;細線)"),
        framed("凡例飾り  =[2] (1;無し 2;囲枠 3;影枠)"),
        framed("太文字    =[0 ](+1;表題 +2;軸名 +4;ｺﾒﾝﾄ +8;ﾃﾞｰﾀ名)"),
        "└────── [f･1]実行  [ESC]ｷｬﾝｾﾙ  ───────┘",
    };
    // One key gives one wait. The assertion also stops the test before waits[0] is read from an
    // empty vector.
    ASSERT_EQ(machine.waits.size(), 1u);
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(machine.waits[0].rows[i], expected[i]) << "row " << 13 + i;
    ASSERT_EQ(machine.waits.size(), 1u);
    EXPECT_EQ(machine.waits[0].cursor.row, 14);
    EXPECT_EQ(machine.waits[0].cursor.col, 17);

    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screenText(row, 1, 80), before[row - 1]) << "row " << row;
    EXPECT_EQ(console_color_at(20, 5), 20 % 8);
    EXPECT_EQ(codesOf(doc), codesOf(Document{}));
}

TEST_F(FigureFormat, FieldsAreShownInTheFieldColourAndEditedInItsReverse) {
    run({DOWN, ESC});
    ASSERT_EQ(machine.waits.size(), 2u);
    // The field under edit has the face colour 3 where the others have 11, and DOWN moves that
    // exception from row 14 to row 15.
    std::vector<int> expected(10, FIELD_COLOUR);
    expected[0] = FACE;
    EXPECT_EQ(machine.waits[0].fieldColours, expected) << "item 0 under edit";
    expected[0] = FIELD_COLOUR;
    expected[1] = FACE;
    EXPECT_EQ(machine.waits[1].fieldColours, expected) << "item 1 under edit";
}

TEST_F(FigureFormat, F1PacksEveryItemIntoTheDocument) {
    // Items 0 to 9 receive 2, 4, 1, 2, 2, 2, 1, 2, 3 and 15. Items 0 and 1 make the title code 24,
    // items 2, 3 and 7 the size code 122, items 5 and 6 the tick and frame code 21, and item 8 is
    // the last digit of 233.
    run({"2",   ENTER, "4",   ENTER, "1",   ENTER, "2",  ENTER, "2", ENTER, "2",
         ENTER, "1",   ENTER, "2",   ENTER, "3",   DOWN, "1",   "5", F1});
    EXPECT_EQ(codesOf(doc), (Codes{24, 122, 21, 233, 2, 15}));
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(machine.beeps, 0);
}

TEST_F(FigureFormat, ShowsTheDocumentsDigitsAndReducesTicksOnAnLFrame) {
    doc.titleCode = 23;
    doc.sizeCode = 212;
    // The tens digit 4 is the tick mark and the units digit 2 the L frame. The form shows the pair
    // as stored; the reduction to 22 comes with f･1 and counts as a change.
    doc.tickFrameCode = 42;
    doc.legendCode = 513;
    doc.yNameDirection = 2;
    doc.boldMask = 9;
    run({F1});
    std::string fields;
    // Offset 13 is the opening bracket, and four bytes take in either "[2] " or the wider "[9 ]".
    for (int i = 1; i <= 10; ++i) fields += machine.waits[0].rows[static_cast<size_t>(i)].substr(13, 4);
    EXPECT_EQ(fields, "[2] [3] [2] [1] [2] [4] [2] [2] [3] [9 ]");
    EXPECT_EQ(codesOf(doc), (Codes{23, 212, 22, 513, 2, 9})) << "ticks 4 on an L frame become 2";
    EXPECT_EQ(app.unsavedChanges, -1);
}

TEST_F(FigureFormat, UnchangedSettingsLeaveTheDocumentUnmarked) {
    // f･1 takes the writing path even here, so the change mark has to depend on a difference in
    // the values and not on the key.
    run({ENTER, ENTER, F1});
    EXPECT_EQ(codesOf(doc), codesOf(Document{}));
    EXPECT_EQ(app.unsavedChanges, 0);
}

TEST_F(FigureFormat, EscDiscardsEditsOfEveryItem) {
    // The graph settings form goes on after this one, so ESC here must not
    // count as leaving that form.
    app.cancelled = 0;
    run({"2", ENTER, "4", ENTER, "1", DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, "15", ESC});
    EXPECT_EQ(codesOf(doc), codesOf(Document{}));
    EXPECT_EQ(app.unsavedChanges, 0);
    EXPECT_EQ(app.cancelled, 0);
}

TEST_F(FigureFormat, OutOfRangeValuesBeepAndTheSameFieldIsEditedAgain) {
    // Item 0 refuses 3 even on ESC; item 9 refuses 16 on f･1 and shows what
    // was typed until it is corrected.
    run({"3", ESC, "1", DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, "1", "6", F1, DEL, F1});
    EXPECT_EQ(machine.beeps, 2);
    const std::vector<int> rows = cursorRows();
    // There are 17 keys and so 17 waits; waits[15] lies between the refused f･1 and DEL. DEL takes
    // away the 1 of 16, and the remaining 6 is accepted.
    ASSERT_EQ(rows.size(), 17u);
    EXPECT_EQ(rows[1], 14) << "after the refused 3";
    EXPECT_EQ(rows[15], 23) << "after the refused 16";
    EXPECT_EQ(machine.waits[15].rows[10].substr(13, 4), "[16]");
    EXPECT_EQ(doc.boldMask, 6);
    EXPECT_EQ(doc.titleCode, 12);
}

TEST_F(FigureFormat, ArrowsStopAtTheEndsAndOtherKeysBeep) {
    run({UP, DOWN, DOWN, UP, "\t", fkey(KeyNumber::F3), LEFT, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN, DOWN,
         DOWN, DOWN, ESC});
    // UP at the top stays on 14, and TAB, f･3 and LEFT leave the cursor on 15. From there eight
    // DOWNs reach 23 and two more stay on it.
    const std::vector<int> expected = {14, 14, 15, 16, 15, 15, 15, 15, 16,
                                       17, 18, 19, 20, 21, 22, 23, 23, 23};
    EXPECT_EQ(cursorRows(), expected);
    EXPECT_EQ(machine.beeps, 3);
}

TEST(FigureFormatItems, TypedTextsAndTheirValues) {
    struct Case {
        const char* text;
        int value;
    };
    // Halves go to the even neighbour, so ".5" gives 0 while "1.5" and "2.5" both give 2. Reading
    // stops at the first character that does not belong to a number, and text without a number
    // gives 0.
    const Case cases[] = {{"2", 2},   {" 3", 3},  {"2.", 2}, {".5", 0}, {"1.5", 2}, {"2.5", 2},
                          {"-1", -1}, {"+4", 4},  {"x", 0},  {"", 0},   {"1E", 1},  {"1E1", 10},
                          {"3ｱ", 3},  {"15", 15}, {"1 ", 1}, {"-", 0},  {"9d", 9}};
    for (const Case& c : cases) EXPECT_EQ(typedItemValue(c.text), c.value) << '"' << c.text << '"';

    const int lowest[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    // The bold item reaches 15 because it is a sum of four flags, 1 + 2 + 4 + 8, and its lowest
    // value is 0 for none of them.
    const int highest[] = {2, 4, 3, 2, 2, 4, 2, 2, 3, 15};
    for (int i = 0; i < FIGURE_FORMAT_ITEMS; ++i) {
        EXPECT_TRUE(itemValueAllowed(i, lowest[i])) << i;
        EXPECT_TRUE(itemValueAllowed(i, highest[i])) << i;
        EXPECT_FALSE(itemValueAllowed(i, lowest[i] - 1)) << i;
        EXPECT_FALSE(itemValueAllowed(i, highest[i] + 1)) << i;
    }
}

TEST(FigureFormatItems, PackingReducesTicksOnTheLFrameOnly) {
    struct Case {
        int16_t ticks, frame, stored;
    };
    // On frame 2 the ticks 3 become 1 and 4 become 2, while frame 1 stores 3 and 4 as they are.
    const Case cases[] = {{1, 2, 12}, {2, 2, 22}, {3, 2, 12}, {4, 2, 22}, {3, 1, 31}, {4, 1, 41}};
    for (const Case& c : cases) {
        Document d;
        d.legendCode = 541;
        FigureFormatValues values = figureFormatOf(d);
        values[static_cast<size_t>(FigureItem::TickMarks)] = c.ticks;
        values[static_cast<size_t>(FigureItem::FrameShape)] = c.frame;
        values[static_cast<size_t>(FigureItem::LegendDecoration)] = 3;
        applyFigureFormat(values, d);
        EXPECT_EQ(d.tickFrameCode, c.stored) << c.ticks << " " << c.frame;
        EXPECT_EQ(d.legendCode, 543) << "position and content stay";
    }
}

}  // namespace
