#include "analysis/data_sheet_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/model/cell_code.h"

namespace {

TEST(SheetCellText, ShowsCodesNumbersAndShortenedExponents) {
    struct Case {
        float stored;
        const char* text;
    };
    const Case cases[] = {
        {ZERO_CODE, "0          "},
        {EMPTY_CELL, "           "},
        {12.0f, "12         "},
        {-0.025f, "-.025      "},
        {0.5f, ".5         "},
        {1234567.0f, "1234567    "},
        {-1234567.0f, "-1234567   "},
        {1e8f, "1E+08      "},
        // 13 characters: the mantissa is rounded to what fits, the exponent kept.
        {-1.234567e12f, "-1.2346E+12"},
        {12345678.0f, "1.23457E+07"},
        {-1.175494e-38f, "-1.1755E-38"},
        {-9.999996e12f, "-1E+13     "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sheetCellText(c.stored), c.text) << c.stored;
    }
}

TEST(TextNumberValue, ReadsLikeBasic) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12", 12.0}, {" 12", 12.0},     {"1 2", 12.0},    {"-3.5", -3.5},  {"+4", 4.0},
        {".5", 0.5},  {"-.025", -0.025}, {"1E3", 1000.0},  {"1d3", 1000.0}, {"2.5e-2", 0.025},
        {"1E", 1.0},  {"12abc", 12.0},   {"abc", 0.0},     {"-", 0.0},      {".", 0.0},
        {"1,5", 1.0}, {"1.2.3", 1.2},    {"3E+2x", 300.0}, {"", 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(textNumberValue(c.text), c.value) << c.text;
    }
    EXPECT_TRUE(std::isinf(textNumberValue("1E999")));
    EXPECT_LT(textNumberValue("-1E999"), 0.0);
    EXPECT_GT(textNumberValue("1E-999"), 0.0) << "too small is not zero";
}

TEST(TypedCellValue, StoresWithTheCellCode) {
    struct Case {
        const char* text;
        float stored;
    };
    const Case cases[] = {
        {"", EMPTY_CELL},
        {"   ", EMPTY_CELL},
        {"0", ZERO_CODE},
        {"0.000", ZERO_CODE},
        {"abc", ZERO_CODE},
        {"9999999", ZERO_CODE},
        {"12", 12.0f},
        {"-1.234567E+12", -1.234567e12f},
        {"3.402E+38", 3.402e38f},
        {"-1.175E-38", -1.175e-38f},
        {"1E-40", 1e-40f},
    };
    for (const Case& c : cases) {
        const TypedCell cell = typedCellValue(c.text);
        EXPECT_FALSE(cell.outOfRange) << c.text;
        EXPECT_EQ(cell.stored, c.stored) << c.text;
    }
}

TEST(TypedCellValue, RefusesNumbersBeyondFloat32) {
    for (const char* text : {"3.5E+38", "-1E39", "1E-46", "-1E-50", "1E999", "1E-999"}) {
        EXPECT_TRUE(typedCellValue(text).outOfRange) << text;
    }
}

}  // namespace
