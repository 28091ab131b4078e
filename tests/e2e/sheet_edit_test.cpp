#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
// f･2 opens the item settings: one Y item, accepted.
const std::string ONE_SERIES = "F2 \"1\" F1 ";

class SheetEdit : public ShellRun {};

TEST_F(SheetEdit, TypedCellsShowTheirCodesBlanksAndShortenedNumbers) {
    // Row 1: 0 and 9999999 both show as 0. Row 2: a number too long for the
    // cell, shortened. Row 4: typed and then cleared. Row 5: " 12" over
    // "12". Then the cursor passes the shortened cell once more.
    const std::string keys =
        ONE_SERIES +
        "\"0\" ENTER \"9999999\" ENTER \"1\" ENTER \"-1234567E6\" ENTER \"2\" ENTER "
        "\"1.2345E12\" ENTER \"7\" ENTER \"8\" ENTER UP DEL ENTER DEL ENTER \"12\" ENTER LEFT "
        "\" 12\" ENTER UP UP UP ENTER SNAP:sheet F3 SNAP:results";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snap("sheet"), expected("sheet_entries.txt"));
    // The row numbers and the heading of the edited cell are highlighted.
    EXPECT_EQ(snapColour("sheet", 6, 1), 'F');
    EXPECT_EQ(snapColour("sheet", 3, 4), 'F');
    EXPECT_EQ(snapColour("sheet", 3, 15), 'B');
    // Had the shortened text -1.2346E+12 been read back, the mean of Y1
    // would be near -3.333E7.
    EXPECT_EQ(snapLine("results", 22).substr(26), "-2.233E7");
}

TEST_F(SheetEdit, MovingDownPastTheLastDataLineScrollsOneRow) {
    std::string keys = ONE_SERIES + "\"1\" ENTER \"2\" ENTER";
    for (int i = 0; i < 19; ++i) keys += " DOWN";
    keys += " SNAP:scrolled";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("scrolled", 4), "  2");
    EXPECT_EQ(snapLine("scrolled", 23), " 21");
    EXPECT_EQ(snapLine("scrolled", 24), "");
    EXPECT_EQ(snapLine("scrolled", 3).substr(0, 3), "No.");
    EXPECT_EQ(snapColour("scrolled", 23, 1), 'F');
}

TEST_F(SheetEdit, TheEndOfTheSheetBeeps) {
    // ROLL UP pages to row 481 and then goes to row 500.
    std::string keys = ONE_SERIES;
    for (int i = 0; i < 25; ++i) keys += "ROLLUP ";
    keys += "SNAP:last DOWN ENTER ENTER SNAP:end";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("last", 4), "481");
    EXPECT_EQ(snapLine("last", 23), "500");
    EXPECT_EQ(snapColour("last", 23, 1), 'F');
    EXPECT_EQ(beeps(), 2) << "down on row 500 and Enter on its last column";
    EXPECT_EQ(snapLine("end", 23), "500");
    EXPECT_EQ(snapColour("end", 3, 15), 'F') << "the cursor stayed on Y1";
}

TEST_F(SheetEdit, LeavingWithTooFewRowsShowsTheMessageAndStays) {
    ASSERT_EQ(run(ONE_SERIES + "\"1\" ENTER \"2\" ENTER F3 SNAP:message", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("message", 25), std::string(29, ' ') + "データ 数 不 足 ....");
    EXPECT_EQ(snapColour("message", 25, 30), 'E');  // the prompt colour of scheme 1, reverse
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(snapLine("end", 1).substr(0, 22), "  ヴェルナⅡ＿新規入力");
    EXPECT_EQ(snapLine("end", 25).substr(0, 9), "  [ 新規 ");
}

TEST_F(SheetEdit, SortingByXAndByY1) {
    // (3, 5), (empty, 7), (1, 9): by X the empty X goes last; by Y1 the
    // rows come back, Y1 being ascending then.
    const std::string keys =
        ONE_SERIES +
        "\"3\" ENTER \"5\" ENTER ENTER \"7\" ENTER \"1\" ENTER \"9\" ENTER SNAP:typed F8 "
        "SNAP:byx S-F8 SNAP:byy";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    const std::vector<std::string> typed = {"  13          5", "  2           7", "  31          9"};
    const std::vector<std::string> byX = {"  11          9", "  23          5", "  3           7"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(snapLine("typed", 4 + i), typed[i]) << i;
        EXPECT_EQ(snapLine("byx", 4 + i), byX[i]) << i;
        EXPECT_EQ(snapLine("byy", 4 + i), typed[i]) << i;
    }
    // The cursor is back on X of row 1, and the key bar is back on line 25.
    EXPECT_EQ(snapColour("byx", 4, 1), 'F');
    EXPECT_EQ(snapLine("byx", 25), snapLine("typed", 25));
}

}  // namespace
