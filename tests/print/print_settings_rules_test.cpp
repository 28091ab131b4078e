/*
 * Checks the rules behind the print settings form without a screen: the conversion between flag
 * word and digits, the digits each field takes, and the text the box is drawn from. The cases
 * write the choices as six characters in field order, which are printer, size, file name, date,
 * regression and comments, so field n is character n - 1. The checks on the box text tie its
 * brackets to the columns where the form puts its fields.
 */
#include "print/print_settings_dialog_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string digitsOf(const PrintChoices& choices) {
    return std::string(choices.digits.begin(), choices.digits.end());
}

PrintChoices choicesFrom(const std::string& digits) {
    PrintChoices choices;
    // The loop runs over the choices, so the string must have at least as many characters as they
    // have digits.
    for (size_t i = 0; i < choices.digits.size(); ++i) choices.digits[i] = digits[i];
    return choices;
}

TEST(PrintFlags, DigitsAndFlagWordConvertBothWays) {
    struct Case {
        int16_t flags;
        std::string digits;
    };
    // The printer adds its own number, size 1 adds 4, size 2 adds 8, and the four switches add 16,
    // 32, 64 and 128. So 2 + 4 + 32 + 64 is printer 2, size 1, date and regression.
    const Case cases[] = {
        {1, "100000"},    // the start-up value
        {155, "321001"},  // LIPS at 1/3, file name and comments
        {2 + 4 + 32 + 64, "210110"},
        {1 + 4 + 16 + 32 + 64 + 128, "111111"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitsOf(printChoicesOf(c.flags)), c.digits) << c.flags;
        EXPECT_EQ(printFlagsOf(choicesFrom(c.digits)), c.flags) << c.digits;
    }
}

TEST(PrintChoices, TypedDigitsFollowTheFieldsAllowedDigits) {
    struct Case {
        std::string before;
        int field;
        char digit;
        DigitTyped typed;
        std::string after;
    };
    // Refused leaves the digits as they were, and Taken is also the answer when the typed digit is
    // already there. After a change of printer, size 2 falls back to 0 on the PC-PR201 but to 1 on
    // ESC/P, which has no size 0.
    const Case cases[] = {
        {"100000", SIZE_FIELD, '2', DigitTyped::Refused, "100000"},  // PC-PR201 has no second reduction
        {"100000", SIZE_FIELD, '1', DigitTyped::Taken, "110000"},
        {"210000", SIZE_FIELD, '0', DigitTyped::Refused, "210000"},  // ESC/P has only 1/2
        {"320000", SIZE_FIELD, '2', DigitTyped::Taken, "320000"},
        {"100000", PRINTER_FIELD, '0', DigitTyped::Refused, "100000"},
        {"100000", PRINTER_FIELD, '4', DigitTyped::Refused, "100000"},
        {"100000", 3, '2', DigitTyped::Refused, "100000"},
        {"100000", 6, '1', DigitTyped::Taken, "100001"},
        {"101111", 4, '0', DigitTyped::Taken, "101011"},
        // A new printer moves a size it cannot print.
        {"100000", PRINTER_FIELD, ESC_P, DigitTyped::SizeChanged, "210000"},
        {"210000", PRINTER_FIELD, LIPS, DigitTyped::Taken, "310000"},
        {"320000", PRINTER_FIELD, PC_PR201, DigitTyped::SizeChanged, "100000"},
        {"320000", PRINTER_FIELD, ESC_P, DigitTyped::SizeChanged, "210000"},
        {"300000", PRINTER_FIELD, PC_PR201, DigitTyped::Taken, "100000"},
        {"311111", PRINTER_FIELD, PC_PR201, DigitTyped::Taken, "111111"},
    };
    for (const Case& c : cases) {
        PrintChoices choices = choicesFrom(c.before);
        EXPECT_EQ(typeDigit(choices, c.field, c.digit), c.typed)
            << c.before << " field " << c.field << " " << c.digit;
        EXPECT_EQ(digitsOf(choices), c.after) << c.before << " field " << c.field << " " << c.digit;
    }
}

TEST(PrintChoices, SizeOptionTextsShareOneWidth) {
    const std::string lips = " 0;通常    1;2/3縮小    2;1/3縮小";
    const std::string pr201 = " 0;通常    1;1/2縮小";
    const std::string escp = "(0; -- )   1;1/2縮小";
    EXPECT_EQ(sizeOptionText(LIPS), lips);
    // The shorter texts are filled up to the LIPS length, so that writing one over the LIPS text
    // leaves nothing of it behind.
    EXPECT_EQ(sizeOptionText(PC_PR201), pr201 + std::string(lips.size() - pr201.size(), ' '));
    EXPECT_EQ(sizeOptionText(ESC_P), escp + std::string(lips.size() - escp.size(), ' '));
}

TEST(PrintSettingsLines, FieldsLandOnTheColumnsTheFormWritesTo) {
    const std::vector<std::string> lines = printSettingsBoxText();
    ASSERT_EQ(lines.size(), 15u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 74u) << line;
    // Columns within the line, counted from the form's left column 5.
    constexpr size_t LEFT = 5;
    // Column 19 is index 14, which puts the digit between the brackets on column 20.
    for (size_t k = 1; k <= 6; ++k) EXPECT_EQ(lines[k].substr(19 - LEFT, 3), "[ ]") << "line " << k + 1;
    EXPECT_EQ(lines[7].substr(19 - LEFT, 14), "[        .QD3]");
    // The label line, lines[8], has no field and is left out. Each comment line has its bracket in
    // column 8 and blanks in columns 9 to 75.
    for (size_t k = 9; k <= 13; ++k) EXPECT_EQ(lines[k].substr(8 - LEFT, 68), "[" + std::string(67, ' '));
    const std::string printers = "1;PC-PR 　2;ESC/P  3;LIPS";
    const std::string title = " 印刷条件設定 ";
    const std::string keys = "  [f･1]実行  [f･5]中止  [ESC]ｷｬﾝｾﾙ  ";
    EXPECT_EQ(lines[1].substr(26 - LEFT, printers.size()), printers);
    EXPECT_NE(lines[0].find(title), std::string::npos);
    EXPECT_NE(lines[14].find(keys), std::string::npos);
}

}  // namespace
