// The load screen as the user sees it: the list in its three views and two
// orders, and the load of a data file from it.

#include "browser_run.h"

namespace {

using BrowserList = BrowserRun;

TEST_F(BrowserList, ThreeOneAndFiveColumns) {
    ASSERT_EQ(browse("SNAP:three \"1\" SNAP:one \"5\" SNAP:five"), 3) << read("stderr.txt");
    EXPECT_EQ(screenOf("three"), expected("browser_three.txt"));
    EXPECT_EQ(screenOf("one"), expected("browser_one.txt"));
    EXPECT_EQ(screenOf("five"), expected("browser_five.txt"));
}

TEST_F(BrowserList, NewestFirstAcrossTheCentury) {
    ASSERT_EQ(browse("\"s\" SNAP:date"), 3) << read("stderr.txt");
    EXPECT_EQ(screenOf("date"), expected("browser_date.txt"));
}

TEST_F(BrowserList, ChosenDataFileOpensOnTheDataSheet) {
    // Down from the parent over SUB and DEMO1 to SMALL.
    ASSERT_EQ(browse("DOWN DOWN DOWN DOWN ENTER SNAP:sheet"), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     SMALL   .QD3");
    EXPECT_EQ(snapLine("sheet", 4), "  11          2");
}

TEST_F(BrowserList, GivingUpReturnsToTheSheetOfTheNewInput) {
    ASSERT_EQ(browse("ESC SNAP:question \"y\" SNAP:sheet"), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("question", 25), std::string(21, ' ') + "ファイル読込を中止しますか (Y/N)?  N");
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 24), "  ヴェルナⅡ＿データ更新");
}

}  // namespace
