#include "platform/basic_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(BasicNumber, ScansTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double value;
        std::size_t length;
    };
    const Case cases[] = {
        {"12", 12.0, 2},
        {"-3.25", -3.25, 5},
        {"+4", 4.0, 2},
        {".5", 0.5, 2},
        {"2.", 2.0, 2},
        {"-.025", -0.025, 5},
        {"1E+08", 1e8, 5},
        {"1D-20", 1e-20, 5},
        {"2.5e3", 2500.0, 5},
        {"7d2", 700.0, 3},
        {"1E", 1.0, 1},
        {"1E+", 1.0, 1},
        {"1E-x", 1.0, 1},
        {"3E+2x", 300.0, 4},
        {"3.5abc", 3.5, 3},
        {"1.2.3", 1.2, 3},
        {"1,5", 1.0, 1},
        {"1 2", 1.0, 1},
        {"0009", 9.0, 4},
        {"9999999", 9999999.0, 7},
        {"1e-310", 1e-310, 6},  // subnormal, but still the number
        // No digit in the mantissa is no number at all.
        {"", 0.0, 0},
        {"-", 0.0, 0},
        {".", 0.0, 0},
        {"-.E5", 0.0, 0},
        {"E5", 0.0, 0},
        {" 1", 0.0, 0},
        {"abc", 0.0, 0},
        {"\x82\x50", 0.0, 0},  // a full-width digit is not a digit
    };
    for (const Case& c : cases) {
        const BasicNumber number = scan_basic_number(c.text);
        EXPECT_DOUBLE_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(number.length, c.length) << c.text;
        EXPECT_EQ(number.range, NumberRange::Fits) << c.text;
    }
}

TEST(BasicNumber, TellsANumberBeyondTheRangeOfADouble) {
    struct Case {
        const char* text;
        NumberRange range;
        double value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"1D400", NumberRange::TooLarge, inf},  {"-1E999", NumberRange::TooLarge, -inf},
        {"1E-999", NumberRange::TooSmall, 0.0}, {"-1E-999", NumberRange::TooSmall, -0.0},
        {"0E-999", NumberRange::Fits, 0.0},     {"0E999", NumberRange::Fits, 0.0},
    };
    for (const Case& c : cases) {
        const BasicNumber number = scan_basic_number(c.text);
        EXPECT_EQ(number.range, c.range) << c.text;
        EXPECT_EQ(number.value, c.value) << c.text;
        EXPECT_EQ(std::signbit(number.value), std::signbit(c.value)) << c.text;
    }
}

}  // namespace
