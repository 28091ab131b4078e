#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

// Four rows for X = 0 to 3: Y1 follows ln y = 0.5 + x, Y2 is never above 0,
// Y3 stays empty, and Y4 to Y6 fill the table.
const char* SIX_SERIES =
    "\"0\" ENTER \"1.6487213\" ENTER \"-1\" ENTER ENTER \"2\" ENTER \"1\" ENTER \"3\" ENTER "
    "\"1\" ENTER \"4.4816891\" ENTER \"-2\" ENTER ENTER \"4\" ENTER \"2\" ENTER \"1\" ENTER "
    "\"2\" ENTER \"12.182494\" ENTER \"-4\" ENTER ENTER \"6\" ENTER \"5\" ENTER \"4\" ENTER "
    "\"3\" ENTER \"33.115452\" ENTER \"0\" ENTER ENTER \"8.5\" ENTER \"10\" ENTER \"1\" ENTER ";

class ResultsRun : public ShellRun {
protected:
    // A dot of a picture snap drawn in the colour of the frame lines.
    bool onFrame(const std::string& name, int x, int y) const {
        return pixel(name, x, y) == pixel(name, 184, 296);
    }
};

TEST_F(ResultsRun, SixSeriesInCommonAndNaturalLogarithms) {
    ASSERT_EQ(run(std::string(SIX_SERIES) + "F3 SNAP:common \"R\" SNAP:natural F3 SNAP:again", {"-X"}, TIME),
              3)
        << read("stderr.txt");
    // Y1's exponential fit reads A = 0.5 / ln 10 and B = 1 / ln 10 in common
    // logarithms; in natural ones A = 0.5 and B just below 1, as the float32
    // data give it. Y2 has no exponential or power fit, Y3 only its name.
    EXPECT_EQ(snap("common"), expected("results_six_common.txt"));
    EXPECT_EQ(snap("natural"), expected("results_six_natural.txt"));
    EXPECT_EQ(snap("again"), expected("results_six_common.txt"));
    // The best r of each series in the highlight colour: Y1 exponential, Y2
    // quadratic, the others plain.
    EXPECT_EQ(snapColour("common", 9, 28), '3');
    EXPECT_EQ(snapColour("common", 6, 28), '7');
    EXPECT_EQ(snapColour("common", 19, 37), '3');
    EXPECT_EQ(snapColour("common", 19, 28), '7');
    EXPECT_EQ(snapLine("common", 25).substr(17, 6), "R:10/e");
}

TEST_F(ResultsRun, FailedFitsAreCrossedOutAndTheFrameStands) {
    ASSERT_EQ(run(std::string(SIX_SERIES) + "F3 SNAP:results", {"-X"}, TIME), 3) << read("stderr.txt");
    // Y2's blocks 2 and 4, from the upper right to the lower left corner.
    for (const int top : {96, 192}) {
        EXPECT_TRUE(onFrame("results", 351, top)) << top;
        EXPECT_TRUE(onFrame("results", 315, top + 24)) << top;
        EXPECT_TRUE(onFrame("results", 279, top + 47)) << top;
    }
    EXPECT_FALSE(onFrame("results", 315, 72)) << "block 1 of Y2";
    EXPECT_FALSE(onFrame("results", 387, 120)) << "Y3 has no fits to cross out";
    // Frame lines between the series and under each block.
    for (const int x : {207, 279, 351, 423, 495, 567, 639}) EXPECT_TRUE(onFrame("results", x, 350)) << x;
    for (const int y : {95, 143, 191, 239, 303, 367}) EXPECT_TRUE(onFrame("results", 600, y)) << y;
    EXPECT_FALSE(onFrame("results", 184, 320)) << "the label line ends above the statistics";
}

TEST_F(ResultsRun, FewerSeriesLeaveTheirColumnsEmpty) {
    const std::string keys =
        std::string("F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER F3 SNAP:results");
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("results", 3), std::string(30, ' ') + "Y 1");
    EXPECT_EQ(snapColour("results", 3, 40), '9');
    EXPECT_EQ(snapLine("results", 4), "        y=A+Bx          A  0.000");
    EXPECT_TRUE(onFrame("results", 639, 350));
}

}  // namespace
