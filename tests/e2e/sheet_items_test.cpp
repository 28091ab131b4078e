/*
 * Changes the item settings over a filled row and reads the sheet back to see which column each
 * item shows. The tests share one typed row and the keys that open the dialog; the distinct values
 * 1 to 4 tell the columns apart in the snapped lines.
 */
#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
// Row 1 holds 1 in X, 2 in Y1, 3 in Y2 and 4 in Y3; then f･2.
const std::string ROW_AND_DIALOG = "\"1\" ENTER \"2\" ENTER \"3\" ENTER \"4\" ENTER F2 ";

class SheetItems : public ShellRun {};

TEST_F(SheetItems, ExchangingXAndY2SwapsOnlyWhatTheColumnsShow) {
    // Enter leads to X's name, left at its start to its column digit.
    ASSERT_EQ(run(ROW_AND_DIALOG + "SNAP:dialog ENTER LEFT \"2\" F1 SNAP:sheet", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(snap("dialog"), expected("sheet_items_dialog.txt"));
    EXPECT_EQ(snapLine("sheet", 3),
              "No.    Y 2        Y 1         X         Y 3        Y 4        Y 5        Y 6");
    EXPECT_EQ(snapLine("sheet", 4), "  13          2          1          4");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(SheetItems, AColumnNoActiveItemHoldsLocksTheDigitUntilEscape) {
    // The 3 typed first is the item count, so X and Y1 to Y3 hold columns 0 to 3 and column 5
    // belongs to no active item.
    const std::string keys =
        ROW_AND_DIALOG + "\"3\" ENTER LEFT \"5\" F1 SNAP:locked \"3\" SNAP:unlocked ESC SNAP:sheet";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(beeps(), 2) << "the digit 5 and the f･1 after it";
    EXPECT_EQ(snapLine("locked", 15).substr(45, 24), "    X =[5][     X      ]");
    EXPECT_EQ(snapLine("unlocked", 15).substr(45, 24), "    X =[3][    Y 3     ]");
    // Y3 takes column 0, which X gave up, so the two never share a column; the names shown go with
    // the columns.
    EXPECT_EQ(snapLine("unlocked", 18).substr(45, 24), "    Y3=[0][     X      ]");
    // ESC threw the count and the exchange away, and the dialog is gone.
    EXPECT_EQ(snapLine("sheet", 3),
              "No.     X         Y 1        Y 2        Y 3        Y 4        Y 5        Y 6");
    EXPECT_EQ(snapLine("sheet", 15), " 12");
}

TEST_F(SheetItems, FewerItemsClearTheirColumnsAndMoreShowThemAgain) {
    const std::string keys = ROW_AND_DIALOG + "\"2\" SNAP:dialog F1 SNAP:two F2 \"6\" F1 SNAP:six";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    for (int line = 18; line <= 21; ++line) {
        EXPECT_EQ(snapLine("dialog", line).substr(43, 28), "│                        │") << line;
    }
    EXPECT_EQ(snapLine("two", 3), "No.     X         Y 1        Y 2");
    EXPECT_EQ(snapLine("two", 4), "  11          2          3");
    // The 4 typed into Y3 comes back, so the lower count hid that column without dropping its
    // data.
    EXPECT_EQ(snapLine("six", 4), "  11          2          3          4");
}

}  // namespace
