#include "platform/basic_number.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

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

// Most numbers are read without strtod; every one must still come out as
// the very double strtod gives, the last bit included.
TEST(BasicNumber, ReadsEveryNumberAsStrtodDoes) {
    const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    std::mt19937 random(16);
    const auto digitsOf = [&](int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % 10);
        return digits;
    };
    for (int i = 0; i < 200000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        text += digitsOf(static_cast<int>(random() % 12));
        if (random() % 2 == 0) text += "." + digitsOf(static_cast<int>(random() % 12));
        if (text.find_first_of("0123456789") == std::string::npos) text += "7";
        if (random() % 3 == 0) text += "E" + std::to_string(static_cast<int>(random() % 61) - 30);
        const double expected = strtod_l(text.c_str(), nullptr, c_locale);
        const BasicNumber number = scan_basic_number(text);
        ASSERT_EQ(number.length, text.size()) << text;
        ASSERT_EQ(std::memcmp(&number.value, &expected, sizeof expected), 0)
            << text << " " << number.value << " " << expected;
    }
    freelocale(c_locale);
}

}  // namespace
