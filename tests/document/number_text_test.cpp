#include "document/model/number_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberText, Float32Texts) {
    const FloatCase cases[] = {
        {0.0f, " 0"},
        {-0.0f, " 0"},
        {0.5f, " .5"},
        {-0.025f, "-.025"},
        {1.0f, " 1"},
        {-1.0f, "-1"},
        {1.5f, " 1.5"},
        {100.0f, " 100"},
        {0.1f, " .1"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {1e8f, " 1E+08"},
        {-1.234567e12f, "-1.234567E+12"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {1.0f / 300.0f, " 3.333333E-03"},
        {0.001f, " .001"},
        {1e-7f, " .0000001"},
        {1.5e-7f, " 1.5E-07"},
        {1e-8f, " 1E-08"},
        {123.4567f, " 123.4567"},
        {123.45678f, " 123.4568"},
        {3.4e38f, " 3.4E+38"},
        {-1.175494e-38f, "-1.175494E-38"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
    }
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberText, Float64TextsUseTheLetterD) {
    const DoubleCase cases[] = {
        {0.0, " 0"},
        {0.5, " .5"},
        {-0.025, "-.025"},
        {0.1, " .1"},
        {1e-20, " 1D-20"},
        {1.0 / 3.0, " .3333333333333333"},
        {1234567890123456.0, " 1234567890123456"},
        {1e16, " 1D+16"},
        {-2.5e300, "-2.5D+300"},
        {1.23456789, " 1.23456789"},
        {0.1f, " .1000000014901161"},  // a float32 widened shows its binary value
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(numberText(c.value), c.text) << "value " << c.value;
    }
}

TEST(NumberText, IntegersAndFileForm) {
    EXPECT_EQ(numberText(0), " 0");
    EXPECT_EQ(numberText(500), " 500");
    EXPECT_EQ(numberText(-12), "-12");
    EXPECT_EQ(fileNumberText(0.5f), ".5");
    EXPECT_EQ(fileNumberText(-0.025f), "-.025");
    EXPECT_EQ(fileNumberText(1e8f), "1E+08");
    EXPECT_EQ(fileNumberText(1e-20), "1D-20");
    EXPECT_EQ(fileNumberText(0.0f), "0");
}

// A float32 has more than seven digits of precision, so any number typed
// with up to seven significant digits comes back from its text unchanged;
// the data file relies on this.
TEST(NumberText, TypedValuesReadBackToTheSameFloat) {
    const char* typed[] = {"1.234567",     "9.999999",     "8388607",       "9999998",  "0.1234567",
                           "1.000001E-30", "3.402823E+38", "-7.654321E-05", "299792.5", "1.175494E-38"};
    for (const char* t : typed) {
        const float v = std::strtof(t, nullptr);
        const std::string text = numberText(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << t << " -> " << text;
    }
}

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
        {0.0, " 0.000   "},     {1.0, " 1.000"},       {-250.0, "-2.500E2"},    {0.5, " 5.000E-1"},
        {0.00123, " 1.230E-3"}, {1.5e12, " 1.500E12"}, {-2.5e-12, "-2.50E-12"}, {1e100, " 1.00E100"},
        {-1e-100, "-1.0E-100"}, {1000.0, " 1.000E3"},  {0.001, " 1.000E-3"},    {-7.0, "-7.000"},
        {1e-5, " 1.000E-5"},
    };
    for (const auto& c : cases) {
        const std::string text = FormatScientific(c.value);
        EXPECT_EQ(text, c.text) << c.value;
        EXPECT_LE(text.size(), 9u);
    }
}

// The digits that do not fit are rounded off, halves away from zero, not cut:
// a typed 2.1 is the float32 2.0999999 and must not read 2.099. Rounding that
// carries moves the value into the next power of ten, and where the exponent
// then leaves room for another digit that digit is a 0.
TEST(FormatScientific, RoundsToTheDigitsShown) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {2.1f, " 2.100"},          {0.046667f, " 4.667E-2"}, {9.9996f, " 1.000E1"},
        {-250.0f, "-2.500E2"},     {1e-30f, " 1.00E-30"},    {12345.0f, " 1.235E4"},
        {-12345.0, "-1.235E4"},    {12344.999, " 1.234E4"},  {9.99999, " 1.000E1"},
        {123.456, " 1.235E2"},     {-0.65, "-6.500E-1"},     {-0.6499999999999999, "-6.500E-1"},
        {9.9996e-10, " 1.000E-9"}, {9.996e-10, " 1.000E-9"}, {9.9949e-10, " 9.99E-10"},
        {9.9996e99, " 1.00E100"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatScientific(c.value), c.text) << c.value;
    }
}

TEST(NumberTextWithin, RoundsDigitsAwayRatherThanTheExponent) {
    const struct {
        float value;
        std::size_t width;
        const char* text;
    } cases[] = {
        {-1.234567e12f, 12, "-1.23457E+12"}, {1.234567e12f, 12, " 1.23457E+12"},
        {-1.234567e12f, 11, "-1.2346E+12"},  {9.999996e12f, 12, " 1E+13"},
        {1234567.0f, 12, " 1234567"},        {2.5f, 3, " 3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberTextWithin(c.value, c.width), c.text) << c.value;
    }
}

TEST(RoundShown, HalvesGoAwayFromZero) {
    const struct {
        double value;
        int digits;
        double rounded;
    } cases[] = {
        {2.5, 1, 3.0},
        {-2.5, 1, -3.0},
        {0.125, 2, 0.13},
        {1.0625, 4, 1.063},
        {2.0999999046325684, 4, 2.1},
        {9.9996, 4, 10.0},
        {0.0, 4, 0.0},
        {-0.046667, 4, -0.04667},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundShown(c.value, c.digits), c.rounded) << c.value;
    }
}

// The scale of a subnormal value lies beyond the double range when it is
// taken at once.
TEST(FormatScientific, SubnormalValuesKeepTheirDigits) {
    EXPECT_EQ(FormatScientific(-1.5e-310), "-1.5E-310");
    EXPECT_EQ(FormatScientific(5e-324), " 4.9E-324");
}

}  // namespace
