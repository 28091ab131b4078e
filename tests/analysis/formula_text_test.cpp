/*
 * Compares the formula line written for a fitted curve with the exact expected text. Coefficients
 * and r are put straight into a Document, with no calculation, so each case controls the digits,
 * signs and exponents that FormulaText has to print. One table covers the five kinds of fit with
 * natural or common logarithms and with or without marks; a second test covers other series
 * numbers and arguments out of range.
 */
#include "analysis/formula_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct Case {
    const char* what;
    int k;
    // The constant term of fits 1 to 4, in logarithmic form for 2 and 4, but the coefficient of
    // x^2 in fit 5, where c is the constant.
    double a;
    double b;
    double c;
    float r;
    bool natural;
    // Asks for a second ^ that closes the raised part: x^2 becomes x^2^.
    bool marks;
    // Blanks count: a zero slope still leaves its gap in "y1 =  +3", and the minus of a negative r
    // takes the place of the blank after the equals sign.
    const char* expected;
};

// Must stay above CASES, which uses it in its initialisers. Stored coefficients belong to natural
// logarithms. For common ones the exponential fit divides A and B by ln 10, the logarithmic fit
// multiplies B by it, and the power fit divides A alone: 100 / 2.302585 = 43.43, while the
// exponent 2 stays.
const double LN10 = std::log(10.0);

// Each case puts its coefficients into series 1 of an otherwise empty
// document.
const Case CASES[] = {
    {"linear", 1, 1.234, 2.5, 0, 0.98766f, false, false, "y1 = 2.5x +1.234    <r = 0.9877>"},
    {"slope -1 is a bare minus", 1, -0.5, -1, 0, -0.5f, false, false, "y1 = -x -0.5    <r =-0.5>"},
    {"slope 0 leaves the intercept alone", 1, 3, 0, 0, 0, false, false, "y1 =  +3    <r = 0>"},
    {"four significant digits", 1, 12345.6, 2.71828, 0, 0.5f, false, false,
     "y1 = 2.718x +12350    <r = 0.5>"},
    {"halves round away from zero", 1, -1.0625, 2.0625, 0, 0.5f, false, false,
     "y1 = 2.063x -1.063    <r = 0.5>"},
    {"rounding carries into a new digit", 1, 9.9996, 0.099996, 0, 0.5f, false, false,
     "y1 = 0.1x +10    <r = 0.5>"},
    {"a leading zero before the point", 1, 0.05, 0.25, 0, 0.5f, false, false,
     "y1 = 0.25x +0.05    <r = 0.5>"},
    {"exponent forms are bracketed", 1, 1.234e12, -2.5e-7, 0, 0.1f, false, false,
     "y1 = -(2.5E-07)x +(1.234E+12)    <r = 0.1>"},
    {"exponential, natural", 2, 0.5, 1.5, 0, 0.99f, true, false, "y1 = e^( 1.5x +0.5)    <r = 0.99>"},
    {"exponential, marked", 2, 0.5, 1.5, 0, 0.99f, true, true, "y1 = e^( 1.5x +0.5)^    <r = 0.99>"},
    {"exponential, common", 2, 0.5 * LN10, LN10, 0, 1, false, false, "y1 = 10^( x +0.5)    <r = 1>"},
    {"logarithmic, natural", 3, 1, 2, 0, 0.8f, true, false, "y1 = 2 Ln(x) +1    <r = 0.8>"},
    {"logarithmic, common", 3, 1, 2 / LN10, 0, 0.8f, false, false, "y1 = 2 Log(x) +1    <r = 0.8>"},
    {"power as a multiplier", 4, 0, 2, 0, 1, false, false, "y1 = 1x^2    <r = 1>"},
    {"power, marked", 4, 0, 2, 0, 1, false, true, "y1 = 1x^2^    <r = 1>"},
    {"power, negative exponent", 4, std::log(3.0), -1.5, 0, -0.95f, true, true,
     "y1 = 3x^(-1.5)^    <r =-0.95>"},
    {"power without exponent has no mark", 4, 0, 0, 0, 0, false, true, "y1 = 1    <r = 0>"},
    {"power too large for a multiplier", 4, 100, 2, 0, 0.5f, true, false,
     "y1 = e^( 2 Ln(x) +100)    <r = 0.5>"},
    {"power exponent form, common", 4, 100, 2, 0, 0.5f, false, true,
     "y1 = 10^( 2 Log(x) +43.43)^    <r = 0.5>"},
    {"quadratic", 5, -2.5, 3, -4, 0.9f, false, false, "y1 = -2.5x^2 +3x -4    <r = 0.9>"},
    {"quadratic with unit coefficients", 5, 1, -1, 0, 0.5f, false, false, "y1 = x^2 -x     <r = 0.5>"},
    {"quadratic, marked", 5, -1, 1, 2, 0.5f, false, true, "y1 = -x^2^ +x +2    <r = 0.5>"},
    {"quadratic all zero", 5, 0, 0, 0, 0, false, false, "y1 = 0    <r = 0>"},
};

TEST(FormulaTextTest, TermsSignsAndLogarithms) {
    for (const Case& c : CASES) {
        // A new document for each case keeps the coefficients of the one before out of the text.
        Document d;
        AppState state;
        state.naturalLog = c.natural ? -1 : 0;
        d.coefA[c.k][1] = c.a;
        d.coefB[c.k][1] = c.b;
        // C has no index for the fit, because the quadratic is the one fit that uses it.
        d.coefC[1] = c.c;
        d.corrR[c.k][1] = c.r;
        EXPECT_EQ(FormulaText(c.marks ? -1 : 0, 1, c.k, d, state), c.expected) << c.what;
    }
}

TEST(FormulaTextTest, TheHeadNamesTheSeriesAndUnknownFormulasGiveNothing) {
    Document d;
    AppState state;
    d.coefA[1][3] = 2;
    d.coefB[1][3] = 1;
    EXPECT_EQ(FormulaText(0, 3, 1, d, state), "y3 = x +2    <r = 0>");
    // Fits run from 1 to 5 and series from 1 to 6, so 0, 6 and 7 lie just outside; the answer is
    // an empty text, not an error.
    EXPECT_EQ(FormulaText(0, 1, 0, d, state), "");
    EXPECT_EQ(FormulaText(0, 1, 6, d, state), "");
    EXPECT_EQ(FormulaText(0, 7, 1, d, state), "");
}

}  // namespace
