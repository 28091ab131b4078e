#include "console/value_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CellValue, ZeroIsCodedOnlyOnTheWayIn) {
    EXPECT_EQ(CellValue(0.0f, 1), 9999999.0f);
    EXPECT_EQ(CellValue(9999999.0f, 0), 0.0f);
    EXPECT_EQ(CellValue(0.0f, 0), 0.0f);  // a blank stays a blank when shown
    for (const float v : {1.0f, -3.5f, 1e20f}) {
        EXPECT_EQ(CellValue(v, 1), v);
        EXPECT_EQ(CellValue(v, 0), v);
    }
}

struct RoundCase {
    float value;
    int digits;
    float expected;
};

TEST(RoundSignificant, RoundsToSignificantDigits) {
    const RoundCase cases[] = {
        {0.0372f, 2, 0.037f},
        {0.0f, 3, 0.0f},
        {1234.5f, 3, 1230.0f},
        {-1234.5f, 3, -1230.0f},
        {0.125f, 2, 0.12f},  // a half goes to the even digit
        {0.375f, 2, 0.38f},
        {-2.5f, 1, -2.0f},
        {9.96f, 2, 10.0f},
        {1000.0f, 1, 1000.0f},  // the logarithm of a power of ten
        {0.001f, 2, 0.001f},
        {10.0f, 1, 10.0f},
        {0.2f, 3, 0.2f},
        {3.4e38f, 2, 3.4e38f},
        {1.23456789e-20f, 4, 1.235e-20f},
        {123456.0f, 9, 123456.0f},
    };
    for (const RoundCase& c : cases) {
        EXPECT_FLOAT_EQ(RoundSignificant(c.value, c.digits), c.expected)
            << c.value << " to " << c.digits << " digits";
    }
}

TEST(RoundSignificant, SnapsTheLeadingDigit) {
    const RoundCase cases[] = {
        {0.3f, 10, 0.2f}, {45.0f, 10, 40.0f}, {6.0f, 10, 5.0f}, {7.0f, 10, 5.0f},     {8.0f, 10, 10.0f},
        {0.9f, 10, 1.0f}, {4.0f, 10, 4.0f},   {1.2f, 10, 1.0f}, {250.0f, 10, 200.0f}, {-3.0f, 10, -2.0f},
    };
    for (const RoundCase& c : cases) {
        EXPECT_FLOAT_EQ(RoundSignificant(c.value, c.digits), c.expected) << c.value;
    }
}

TEST(FormatScientific, FitsNineCharacters) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, " 0.000   "},   {1.0, " 1.000"},        {12345.0, " 1.234E4"}, {-250.0, "-2.500E2"},
        {0.5, " 5.000E-1"},   {0.00123, " 1.230E-3"}, {1.5e12, " 1.500E12"}, {-2.5e-12, "-2.50E-12"},
        {1e100, " 1.00E100"}, {-1e-100, "-1.0E-100"}, {9.99999, " 9.999"},   {1000.0, " 1.000E3"},
        {0.001, " 1.000E-3"}, {-7.0, "-7.000"},       {123.456, " 1.234E2"}, {1e-5, " 1.000E-5"},
    };
    for (const auto& c : cases) {
        const std::string text = FormatScientific(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_LE(text.size(), 9u);
    }
}

// The scale of a subnormal value lies beyond the double range when it is
// taken at once.
TEST(FormatScientific, SubnormalValuesKeepTheirDigits) {
    EXPECT_EQ(FormatScientific(-1.5e-310), "-1.5E-310");
    EXPECT_EQ(FormatScientific(5e-324), " 4.9E-324");
}

}  // namespace
