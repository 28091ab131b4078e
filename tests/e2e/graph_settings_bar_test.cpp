// The graph settings form opens with f･5 from the command bar and from the
// data sheet, and gives the screen back when it closes.

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

class GraphSettingsFromBar : public ShellRun {
protected:
    void putSmallFile() {
        std::ifstream in(testDataPath("datafile", "SMALL.QD3"), std::ios::binary);
        std::ofstream(dir / "a" / "SMALL.QD3", std::ios::binary) << in.rdbuf();
    }
};

TEST_F(GraphSettingsFromBar, F5OpensTheFormWithTheDocumentsSettingsAndEscapeReturns) {
    putSmallFile();
    // f･3 leaves the sheet for the results, which wait on the command bar.
    ASSERT_EQ(run("F3 SNAP:bar F5 SNAP:form ESC SNAP:back", {"SMALL"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(snapLine("form", 5).find("作図条件設定"), std::string::npos) << snap("form");
    EXPECT_EQ(snapLine("form", 9).substr(3, 17), "│  右縦軸     =[");
    const std::string seriesRow = "Y2[B           ][2][6][2][2][1][2]";
    EXPECT_EQ(snapLine("form", 15).substr(5, seriesRow.size()), seriesRow);
    EXPECT_NE(snapLine("form", 15).find("開始値 [0       ][0       ][-2      ]"), std::string::npos);
    EXPECT_EQ(lineOf(snap("form"), 25), "");
    for (int line = 2; line <= 25; ++line) {
        EXPECT_EQ(lineOf(snap("back"), line), lineOf(snap("bar"), line)) << "line " << line;
    }
}

TEST_F(GraphSettingsFromBar, AnEditedTitleIsKeptWhenTheFormIsOpenedAgain) {
    putSmallFile();
    ASSERT_EQ(run("F3 F5 \"Dose\" F5 F5 SNAP:again", {"SMALL"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("again", 6).substr(3, 25), "│  表  題     =[Dose, C ");
}

TEST_F(GraphSettingsFromBar, FromTheSheetACancelledFormStaysOnTheSheetAndF1GoesOnToDraw) {
    putSmallFile();
    ASSERT_EQ(run("SNAP:sheet F5 SNAP:form ESC SNAP:kept F5 F1 SNAP:drawn", {"SMALL"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_NE(snapLine("form", 5).find("作図条件設定"), std::string::npos);
    EXPECT_EQ(lineOf(snap("kept"), 25), lineOf(snap("sheet"), 25)) << "the sheet's own key bar";
    EXPECT_EQ(lineOf(snap("kept"), 5), lineOf(snap("sheet"), 5));
    // The plot is not part of the program yet; its mode hands over to the bar.
    EXPECT_NE(snapLine("drawn", 25).find("G:ｸﾞﾗﾌ"), std::string::npos) << snap("drawn");
}

}  // namespace
