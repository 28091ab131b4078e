#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

// Two Y items: Y1 = 2x + 1 and Y2 = x^2 at x = 1 to 3, then f･4.
const char* TWO_SERIES =
    "F2 \"2\" F1 \"1\" ENTER \"3\" ENTER \"1\" ENTER \"2\" ENTER \"5\" ENTER \"4\" ENTER "
    "\"3\" ENTER \"7\" ENTER \"9\" ENTER F4 ";

class EstimateRun : public ShellRun {};

TEST_F(EstimateRun, TypedXValuesGetTheirEstimatesLineByLine) {
    // The key that cuts the range message short is taken by the message;
    // the refused text is then corrected.
    const std::string keys =
        std::string(TWO_SERIES) +
        "\"2\" ENTER \"0\" ENTER \"abc\" ENTER \"-1\" DOWN \"1E39\" ENTER SNAP:range ESC "
        "DEL DEL DEL DEL \"2.5\" ENTER SNAP:tape";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    // 0 and a text without a number both read as 0, where the power fit
    // has no value; an X beyond the float32 range is refused.
    EXPECT_EQ(snap("tape"), expected("estimate_tape.txt"));
    EXPECT_NE(snapLine("range", 25).find("扱える数の範囲は ±1.175E-38～3.402E+38 です ...."),
              std::string::npos);
    EXPECT_EQ(snapColour("tape", 3, 1), 'B');
    EXPECT_EQ(snapColour("tape", 4, 12), '3');
    EXPECT_EQ(snapColour("tape", 5, 9), '7');
    EXPECT_EQ(snapColour("tape", 22, 5), '3');
}

TEST_F(EstimateRun, TheChosenFormulasAreTheOnesTheResultsHighlight) {
    // Y1 takes the quadratic; Y2 refuses nothing, so 2 and then 3 are taken.
    const std::string keys =
        std::string(TWO_SERIES) +
        "\"2\" ENTER F4 SNAP:dialog \"5\" DOWN \"2\" \"3\" F1 SNAP:after F3 SNAP:results";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("dialog", 13).substr(32), "│     Y1 = [1] (12345)        │");
    EXPECT_EQ(snapLine("dialog", 17).substr(32), "└─ [f･1]実行  [ESC]ｷｬﾝｾﾙ ──┘");
    EXPECT_EQ(snapLine("dialog", 5), "2        5           4") << "the estimates stay under the dialog";
    // The grid takes the dialog's colour while it is open (scheme 1).
    EXPECT_EQ(pixel("dialog", 63, 100), rgbOfGrb(0x008));
    EXPECT_EQ(pixel("after", 63, 100), rgbOfGrb(0x00F));
    EXPECT_EQ(snapLine("after", 4), "(回帰式)   5.二次      3.対数");
    EXPECT_EQ(snapLine("after", 5), "") << "the estimates of the old formulas are gone";
    EXPECT_EQ(snapLine("after", 22), "    y1 = +2x +1    <r = 1>");
    EXPECT_EQ(snapLine("after", 23), "    y2 = 16.03 Log(x) +0.5075    <r = 0.9573>");
    EXPECT_EQ(snapColour("results", 19, 28), '3');
    EXPECT_EQ(snapColour("results", 6, 28), '7');
    EXPECT_EQ(snapColour("results", 12, 37), '3');
    EXPECT_EQ(snapColour("results", 15, 37), '7');
}

TEST_F(EstimateRun, FromTheCommandBarInNaturalLogarithms) {
    const std::string keys =
        std::string(TWO_SERIES) + "F4 \"3\" DOWN \"3\" F1 F3 \"R\" \"K\" \"4\" ENTER SNAP:natural";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("natural", 1).substr(0, 24), "  ヴェルナⅡ＿推定値算出");
    EXPECT_EQ(snapLine("natural", 22), "    y1 = 3.56 Ln(x) +2.874    <r = 0.9888>");
    EXPECT_EQ(snapLine("natural", 23), "    y2 = 6.964 Ln(x) +0.5075    <r = 0.9573>");
    EXPECT_EQ(snapLine("natural", 5), "4        7.808668    10.16142");
}

TEST_F(EstimateRun, AnEscapedGraphSettingsDialogReturnsToTheEstimates) {
    const std::string keys = std::string(TWO_SERIES) + "\"2\" ENTER F5 SNAP:graph ESC \"3\" ENTER SNAP:back";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(snap("graph").find(utf8(u8"作図条件設定")), std::string::npos);
    EXPECT_EQ(snapLine("back", 5), "2        5           4");
    EXPECT_EQ(snapLine("back", 6), "3        7           9");
    EXPECT_EQ(snapLine("back", 25).substr(24, 6), "回帰式");
}

}  // namespace
