// The reference data sets of the NIST statistical reference datasets, typed
// in as float32 cells. Their certified values were computed from the exact
// decimal data; the float32 cells themselves differ from those decimals in
// the eighth digit, which bounds the agreement that any calculation on the
// cells can reach (Norris' intercept, a small difference of large terms, to
// about five digits).

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calculation.h"
#include "engine_fixture.h"

namespace {

// Exact least squares of the float32 cells, in long double and centred, as
// the yardstick for what the calculation loses on its own.
struct ExactLine {
    long double a = 0, b = 0, r = 0;
};

ExactLine exactLine(const std::vector<float>& xs, const std::vector<float>& ys) {
    long double mx = 0, my = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        mx += xs[i];
        my += ys[i];
    }
    mx /= xs.size();
    my /= ys.size();
    long double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        sxx += (xs[i] - mx) * (xs[i] - mx);
        syy += (ys[i] - my) * (ys[i] - my);
        sxy += (xs[i] - mx) * (ys[i] - my);
    }
    ExactLine line;
    line.b = sxy / sxx;
    line.a = my - line.b * mx;
    line.r = sxy / std::sqrt(sxx * syy);
    return line;
}

TEST(NistReference, NorrisLinear) {
    const auto [xs, ys] = readPairs("norris.txt");
    ASSERT_EQ(xs.size(), 36u);
    Document d;
    AppState s;
    fillColumns(d, {xs, ys});
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);

    const double certifiedA = -0.262323073774029;
    const double certifiedB = 1.00211681802045;
    const double certifiedR = std::sqrt(0.999993745883712);
    const ExactLine exact = exactLine(xs, ys);
    EXPECT_EQ(d.fitStatus[1][1], 0);
    EXPECT_EQ(d.pointCount[1], 36);
    EXPECT_GE(agreeingDigits(d.coefA[1][1], static_cast<double>(exact.a)), 6.0) << d.coefA[1][1];
    EXPECT_GE(agreeingDigits(d.coefB[1][1], static_cast<double>(exact.b)), 6.0) << d.coefB[1][1];
    EXPECT_GE(agreeingDigits(d.coefA[1][1], certifiedA), 5.0) << d.coefA[1][1];
    EXPECT_GE(agreeingDigits(d.coefB[1][1], certifiedB), 6.0) << d.coefB[1][1];
    EXPECT_GE(agreeingDigits(d.corrR[1][1], certifiedR), 6.0) << d.corrR[1][1];
}

TEST(NistReference, PontiusQuadratic) {
    const auto [xs, ys] = readPairs("pontius.txt");
    ASSERT_EQ(xs.size(), 40u);
    Document d;
    AppState s;
    fillColumns(d, {xs, ys});
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);

    // The certified model is y = B0 + B1 x + B2 x^2.
    const double certifiedC = 0.000673565789473684;
    const double certifiedB = 7.32059160401003e-07;
    const double certifiedA = -3.16081871345029e-15;
    const double certifiedR = std::sqrt(0.999999900178537);
    EXPECT_EQ(d.fitStatus[5][1], 0);
    EXPECT_GE(agreeingDigits(d.coefA[5][1], certifiedA), 6.0) << d.coefA[5][1];
    EXPECT_GE(agreeingDigits(d.coefB[5][1], certifiedB), 6.0) << d.coefB[5][1];
    EXPECT_GE(agreeingDigits(d.coefC[1], certifiedC), 6.0) << d.coefC[1];
    // r of the quadratic correlates y with (x + B/2A)^2, which falls where y
    // rises because A < 0; its size is the multiple correlation.
    EXPECT_GE(agreeingDigits(std::fabs(d.corrR[5][1]), certifiedR), 6.0) << d.corrR[5][1];
    EXPECT_EQ(d.bestFormula[1], 5);
}

}  // namespace
