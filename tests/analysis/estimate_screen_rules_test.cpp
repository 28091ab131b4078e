#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "analysis/estimate_screen_rules.h"
#include "console/sjis_text.h"
#include "document/model/mode_codes.h"
#include "platform/keyboard.h"

namespace {

TEST(EstimateValuesTest, EstimateTextsFillThirteenColumns) {
    const struct {
        float y;
        bool overflow;
        const char* expected;
    } cases[] = {
        {5.0f, false, " 5           "},
        {-0.25f, false, "-.25         "},
        {1234567.0f, false, " 1234567     "},
        // Thirteen characters round their mantissa and keep the exponent.
        {-1.234567e12f, false, "-1.23457E+12 "},
        {1.234567e12f, false, " 1.23457E+12 "},
        {1e20f, false, " 1E+20       "},
        {0.0f, true, " OverFlow    "},
    };
    for (const auto& c : cases) EXPECT_EQ(estimateText(c.y, c.overflow), c.expected) << c.y;
}

TEST(EstimateValuesTest, TheLastSeriesEndsAtTheLineEnd) {
    const std::string text = estimateText(1.234567e12f, false);
    EXPECT_EQ(estimateTextOnLine(text, 5), text);
    EXPECT_EQ(estimateTextOnLine(text, 6), text.substr(0, 12));
    EXPECT_EQ(estimateColumn(6) + 11, 80);
}

TEST(EstimateValuesTest, TypedXIsReadAsACellIs) {
    const struct {
        const char* text;
        float x;
        bool empty;
        bool overflow;
    } cases[] = {
        {"2", 2.0f, false, false},           {" -1.5e1", -15.0f, false, false},
        {"abc", 0.0f, false, false},         {"", 0.0f, true, false},
        {"1e39", 0.0f, false, true},         {"-1D400", 0.0f, false, true},
        {"1e-50", 0.0f, false, false},       {"3.4028235e38", FLT_MAX, false, false},
        {"3.4028236e38", 0.0f, false, true},
    };
    for (const auto& c : cases) {
        const TypedX typed = typedX(c.text);
        EXPECT_EQ(typed.empty, c.empty) << c.text;
        EXPECT_EQ(typed.overflow, c.overflow) << c.text;
        if (!c.overflow) {
            EXPECT_EQ(typed.x, c.x) << c.text;
        }
    }
}

TEST(EstimateValuesTest, OnlySeriesWithPointsTakePart) {
    Document d;
    d.seriesCount = 5;
    d.pointCount = {9, 3, 0, 1, 0, 2, 7};  // series 6 lies beyond the count
    EXPECT_EQ(activeSeries(d), "135");
    // The estimate area shrinks by one line for each series' formula.
    EXPECT_EQ(lastEstimateLine(5), 18);
    EXPECT_EQ(formulaLine(5, 1), 19);
    EXPECT_EQ(formulaLine(5, 5), 23);
}

TEST(EstimateValuesTest, FormulaNames) {
    const std::string power = "4.羃乗";
    EXPECT_EQ(formulaName(4), power);
    EXPECT_EQ(formulaName(0), "");
    EXPECT_EQ(formulaName(6), "");
}

class FormulaChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.seriesCount = 3;
        // Series 1 has every fit, series 3 none of the logarithms of y.
        d.pointCount = {0, 4, 0, 4, 0, 0, 0};
        d.fitStatus[2][3] = -1;
        d.fitStatus[4][3] = -1;
        d.bestFormula = {0, 2, 1, 5, 1, 1, 1};
        choice = formulaChoiceOf(d, activeSeries(d));
    }
    ChoiceStep press(const Key& key) { return stepFormulaChoice(choice, sjisUpperCase(key)); }

    Document d;
    FormulaChoice choice;
};

TEST_F(FormulaChoiceTest, EachSeriesAllowsTheFitsThatWereComputed) {
    ASSERT_EQ(choice.lines.size(), 2u);
    EXPECT_EQ(choice.lines[0].series, 1);
    EXPECT_EQ(choice.lines[0].allowed, "(12345)");
    EXPECT_EQ(choice.lines[0].choice, 2);
    EXPECT_EQ(choice.lines[1].series, 3);
    EXPECT_EQ(choice.lines[1].allowed, "(135)");
    EXPECT_EQ(choice.lines[1].choice, 5);
}

TEST_F(FormulaChoiceTest, ADigitNotAllowedBeepsAndHoldsTheCursorButF1StillAccepts) {
    press("\r");
    EXPECT_EQ(choice.current, 1);
    const ChoiceStep wrong = press("4");
    EXPECT_TRUE(wrong.beep);
    EXPECT_EQ(wrong.shownDigit, '4');
    EXPECT_TRUE(press(special_key(KeyNumber::Up)).beep);
    EXPECT_TRUE(press("\r").beep);
    EXPECT_EQ(choice.current, 1);
    EXPECT_EQ(press(special_key(KeyNumber::F1)).outcome, ChoiceOutcome::Accepted);
    applyFormulaChoice(choice, d);
    EXPECT_EQ(d.bestFormula[3], 5) << "the last allowed choice";
}

TEST_F(FormulaChoiceTest, AnAllowedDigitIsTakenAndTheCursorStaysWithinTheSeries) {
    EXPECT_FALSE(press(special_key(KeyNumber::Up)).beep);
    EXPECT_EQ(choice.current, 0) << "the first line stays";
    EXPECT_FALSE(press("3").beep);
    press(special_key(KeyNumber::Down));
    press("4");
    EXPECT_FALSE(press("1").beep) << "an allowed digit makes the field valid again";
    press(special_key(KeyNumber::Down));
    EXPECT_EQ(choice.current, 1) << "the last line stays";
    EXPECT_TRUE(press("6").beep);
    EXPECT_EQ(press("6").shownDigit, 0) << "no formula 6 to show";
    EXPECT_TRUE(press("x").beep);
    applyFormulaChoice(choice, d);
    EXPECT_EQ(d.bestFormula[1], 3);
    EXPECT_EQ(d.bestFormula[3], 1);
    EXPECT_EQ(d.bestFormula[2], 1) << "a series without points is not touched";
}

TEST_F(FormulaChoiceTest, EscapeCancels) {
    press("3");
    EXPECT_EQ(press("\x1b").outcome, ChoiceOutcome::Cancelled);
}

TEST(FormulaDialogBoxTest, EveryLineIs33ColumnsWide) {
    const std::vector<std::string> lines = formulaDialogBoxText("135");
    ASSERT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 33u) << line;
    const std::string series3 = "│     Y3 = [ ]                │";
    EXPECT_EQ(lines[2], series3);
    EXPECT_EQ(formulaDialogBoxText("").size(), 4u);
}

TEST(FormulaDialogBoxTest, WithoutSeriesTypedDigitsOnlyBeep) {
    FormulaChoice none;
    const ChoiceStep step = stepFormulaChoice(none, "1");
    EXPECT_TRUE(step.beep);
    EXPECT_EQ(step.shownDigit, 0);
    EXPECT_FALSE(stepFormulaChoice(none, "\r").beep);
}

TEST(EstimateCommandOf, EachKeyThatEndsTheXAsksForItsStep) {
    const struct {
        Key key;
        EstimateKey command;
        int16_t mode;
        int16_t saveMode;
    } cases[] = {
        {"\r", EstimateKey::Estimate, 0, 0},
        {special_key(KeyNumber::Down), EstimateKey::Estimate, 0, 0},
        {special_key(KeyNumber::F1), EstimateKey::New, ModeNew, ModeSaveThenNew},
        {special_key(KeyNumber::ShiftF1), EstimateKey::New, ModeNewKeep, ModeSaveThenNewKeep},
        {special_key(KeyNumber::ShiftF2), EstimateKey::FileName, 0, 0},
        {special_key(KeyNumber::F2), EstimateKey::LeaveFor, ModeUpdate, 0},
        {special_key(KeyNumber::F3), EstimateKey::LeaveFor, ModeResults, 0},
        {special_key(KeyNumber::F4), EstimateKey::FormulaChoice, 0, 0},
        {special_key(KeyNumber::F5), EstimateKey::GraphSettings, 0, 0},
        {special_key(KeyNumber::F6), EstimateKey::LeaveFor, ModeLoad, 0},
        {special_key(KeyNumber::F7), EstimateKey::LeaveFor, ModeSave, 0},
        {special_key(KeyNumber::ShiftF5), EstimateKey::LeaveFor, ModeDraw, 0},
        {special_key(KeyNumber::ShiftF6), EstimateKey::LeaveFor, ModeLoadDraw, 0},
        {special_key(KeyNumber::ShiftF7), EstimateKey::LeaveFor, ModeSaveQuit, 0},
        {special_key(KeyNumber::F10), EstimateKey::Print, 0, 0},
        {special_key(KeyNumber::Copy), EstimateKey::Copy, 0, 0},
        {"\x1b", EstimateKey::Escape, 0, 0},
        {special_key(KeyNumber::Up), EstimateKey::Other, 0, 0},
        {special_key(KeyNumber::F8), EstimateKey::Other, 0, 0},
        {special_key(KeyNumber::Paste), EstimateKey::Other, 0, 0},
        {"\t", EstimateKey::Other, 0, 0},
    };
    for (const auto& c : cases) {
        const EstimateCommand command = estimateCommandOf(c.key);
        const int number = static_cast<unsigned char>(c.key.back());
        EXPECT_EQ(command.key, c.command) << number;
        EXPECT_EQ(command.mode, c.mode) << number;
        EXPECT_EQ(command.saveMode, c.saveMode) << number;
    }
}

}  // namespace
