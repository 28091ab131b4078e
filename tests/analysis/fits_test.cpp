#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/fits.h"
#include "engine_fixture.h"

namespace {

void calculate(Document& d, int16_t flags = RECALC_ALL) {
    AppState s;
    s.recalcFlags = flags;
    calculateOwed(d, s);
}

// Data lying exactly on each formula; the fitted coefficients must come back.
struct KnownFit {
    const char* name;
    int k;
    double a, b;
    double (*model)(double a, double b, double x);
    std::vector<float> xs;
};

TEST(Fits, RecoverTheFormulaOfExactData) {
    const KnownFit cases[] = {
        {"linear",
         1,
         -3.0,
         0.25,
         [](double a, double b, double x) { return a + b * x; },
         {1, 2, 3, 5, 8, 13}},
        {"exponential",
         2,
         std::log(2.0),
         0.5,
         [](double a, double b, double x) { return std::exp(a + b * x); },
         {0, 1, 2, 3, 4}},
        {"exponential, falling",
         2,
         1.0,
         -0.3,
         [](double a, double b, double x) { return std::exp(a + b * x); },
         {-2, 0, 1, 2.5, 4}},
        {"logarithmic",
         3,
         3.0,
         2.0,
         [](double a, double b, double x) { return a + b * std::log(x); },
         {1, 2, 4, 8, 16}},
        {"power",
         4,
         std::log(5.0),
         1.5,
         [](double a, double b, double x) { return std::exp(a + b * std::log(x)); },
         {1, 2, 3, 4, 5}},
        {"power, inverse",
         4,
         std::log(12.0),
         -1.0,
         [](double a, double b, double x) { return std::exp(a + b * std::log(x)); },
         {0.5, 1, 2, 3, 6}},
    };
    for (const KnownFit& c : cases) {
        std::vector<float> ys;
        for (const float x : c.xs) {
            ys.push_back(static_cast<float>(c.model(c.a, c.b, x)));
        }
        Document d;
        fillColumns(d, {c.xs, ys});
        calculate(d);
        EXPECT_EQ(d.fitStatus[c.k][1], 0) << c.name;
        EXPECT_NEAR(d.coefA[c.k][1], c.a, 1e-5) << c.name;
        EXPECT_NEAR(d.coefB[c.k][1], c.b, 1e-5) << c.name;
        EXPECT_NEAR(std::fabs(d.corrR[c.k][1]), 1.0, 1e-6) << c.name;
        EXPECT_EQ(d.corrR[c.k][1] < 0, c.b < 0) << c.name;
    }
}

// Which rows each fit takes: rows need both X and Y; the logarithmic fits
// leave out what has no logarithm; a typed 0 is the number zero.
TEST(Fits, EachFitTakesTheRowsItsLogarithmsAllow) {
    Document d;
    //                x:  1   -   3   0   2   4   5   6
    //                y:  2   5   -   4  -1   0   3   7
    fillColumns(d, {{1, BLANK, 3, 0, 2, 4, 5, 6}, {2, 5, BLANK, 4, -1, 0, 3, 7}});
    calculate(d);
    EXPECT_EQ(d.pointCount[1], 6);
    // Independent fits of the rows each formula should have taken.
    struct Expected {
        int k;
        std::vector<double> u, v;
    };
    const Expected expected[] = {
        {1, {1, 0, 2, 4, 5, 6}, {2, 4, -1, 0, 3, 7}},
        {2, {1, 0, 5, 6}, {std::log(2.0), std::log(4.0), std::log(3.0), std::log(7.0)}},
        {3, {0, std::log(2.0), std::log(4.0), std::log(5.0), std::log(6.0)}, {2, -1, 0, 3, 7}},
        {4, {0, std::log(5.0), std::log(6.0)}, {std::log(2.0), std::log(3.0), std::log(7.0)}},
    };
    for (const Expected& e : expected) {
        const double n = static_cast<double>(e.u.size());
        double mu = 0, mv = 0;
        for (std::size_t i = 0; i < e.u.size(); ++i) {
            mu += e.u[i] / n;
            mv += e.v[i] / n;
        }
        double suu = 0, suv = 0;
        for (std::size_t i = 0; i < e.u.size(); ++i) {
            suu += (e.u[i] - mu) * (e.u[i] - mu);
            suv += (e.u[i] - mu) * (e.v[i] - mv);
        }
        EXPECT_EQ(d.fitStatus[e.k][1], 0) << "formula " << e.k;
        EXPECT_NEAR(d.coefB[e.k][1], suv / suu, 1e-5) << "formula " << e.k;
        EXPECT_NEAR(d.coefA[e.k][1], mv - suv / suu * mu, 1e-5) << "formula " << e.k;
    }
}

TEST(Fits, SeriesWithoutPositiveValuesHaveNoLogarithmicFits) {
    Document d;
    fillColumns(d, {{1, 2, 3, 4}, {-1, 0, -3, -2}, {1, 2, 3, 4}});
    d.coefA[2][1] = 9.0;  // left from an earlier table
    calculate(d);
    for (const int k : {2, 4}) {
        EXPECT_EQ(d.fitStatus[k][1], -1);
        EXPECT_EQ(d.coefA[k][1], 0.0);
        EXPECT_EQ(d.coefB[k][1], 0.0);
        EXPECT_EQ(d.corrR[k][1], 0.0f);
    }
    EXPECT_EQ(d.fitStatus[1][1], 0);
    EXPECT_EQ(d.fitStatus[3][1], 0);
    EXPECT_NE(d.bestFormula[1], 2);
    EXPECT_NE(d.bestFormula[1], 4);
    // Series 2 is a line through the origin's neighbours: every fit usable.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.fitStatus[k][2], 0) << k;
    }
}

// Points that leave a coefficient undetermined make its computation fault:
// the fit is marked not computable, its old value stays, and nothing of the
// fault reaches the user.
TEST(Fits, DegenerateDataMarkTheFitNotComputable) {
    struct Degenerate {
        const char* name;
        std::vector<float> xs, ys;
        std::vector<int> failing;
    };
    const Degenerate cases[] = {
        {"all X equal", {3, 3, 3, 3}, {1, 2, 4, 3}, {1, 2, 3, 4, 5}},
        // The rounded sums of seven times 3.3 leave a spread of 1e-14, not 0.
        {"all X equal, not exact in binary",
         std::vector<float>(7, 3.3f),
         {1, 5, 2, 7, 3, 9, 4},
         {1, 2, 3, 4, 5}},
        {"one point", {2}, {5}, {1, 2, 3, 4, 5}},
        {"two X values only", {1, 1, 2, 2}, {1, 3, 2, 4}, {5}},
    };
    for (const Degenerate& c : cases) {
        Document d;
        fillColumns(d, {c.xs, c.ys});
        for (int k = 1; k <= 5; ++k) {
            d.coefB[k][1] = 42.0;
            d.corrR[k][1] = 1.0f;  // an earlier perfect fit that must not be chosen
        }
        AppState s;
        s.recalcFlags = RECALC_ALL;
        calculateOwed(d, s);
        EXPECT_EQ(s.errorFlag, 0) << c.name;
        for (const int k : c.failing) {
            EXPECT_EQ(d.fitStatus[k][1], -1) << c.name << ", formula " << k;
            EXPECT_EQ(d.coefB[k][1], 42.0) << c.name << ", formula " << k;
            // With nothing computable the line stays the default.
            if (c.failing.size() < 5) {
                EXPECT_NE(d.bestFormula[1], k) << c.name;
            }
        }
        EXPECT_NE(s.errorCode, 0) << c.name;  // the fault was trapped, not shown
    }
}

TEST(Fits, EqualYValuesHaveNoCorrelation) {
    Document d;
    fillColumns(d, {{1, 2, 3, 4, 5, 6, 7}, std::vector<float>(7, 3.3f)});
    for (int k = 1; k <= 5; ++k) {
        d.corrR[k][1] = 0.5f;
    }
    calculate(d);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.fitStatus[k][1], 0) << k;
        EXPECT_EQ(d.corrR[k][1], 0.0f) << k;
    }
    EXPECT_NEAR(d.coefB[1][1], 0.0, 1e-7);
    EXPECT_NEAR(d.coefA[1][1], 3.3, 1e-6);
    EXPECT_EQ(d.seriesStats[1].sdY, 0.0f);
}

TEST(Fits, PointsOnALineGiveTheLineAsQuadratic) {
    for (const float slope : {2.0f, -2.0f}) {
        Document d;
        fillColumns(
            d, {{1, 2, 3, 4, 5}, {1 + slope, 1 + 2 * slope, 1 + 3 * slope, 1 + 4 * slope, 1 + 5 * slope}});
        calculate(d);
        EXPECT_EQ(std::fabs(d.corrR[1][1]), 1.0f);
        EXPECT_EQ(d.fitStatus[5][1], 0);
        EXPECT_EQ(d.coefA[5][1], 0.0);
        EXPECT_EQ(d.coefB[5][1], d.coefB[1][1]);
        EXPECT_EQ(d.coefC[1], d.coefA[1][1]);
        EXPECT_EQ(d.corrR[5][1], 1.0f);
        EXPECT_EQ(d.bestFormula[1], 1);  // the tie keeps the line
    }
}

// x = 1..4, y = 2, 4, 7, 9: the least-squares parabola has A exactly 0, so
// it is the line and must report the line's r, not the correlation with x^2.
TEST(Fits, AParabolaWithoutItsSquareIsTheLine) {
    Document d;
    fillColumns(d, {{1, 2, 3, 4}, {2, 4, 7, 9}});
    calculate(d);
    EXPECT_EQ(d.fitStatus[5][1], 0);
    EXPECT_NEAR(d.coefA[5][1], 0.0, 1e-12);
    EXPECT_NEAR(d.coefB[5][1], d.coefB[1][1], 1e-9);
    EXPECT_NEAR(d.coefC[1], d.coefA[1][1], 1e-9);
    EXPECT_FLOAT_EQ(d.corrR[5][1], std::fabs(d.corrR[1][1]));
}

TEST(Fits, QuadraticOfAParabola) {
    Document d;
    const std::vector<float> xs = {-2, -1, 0, 1, 2, 3};
    std::vector<float> ys;
    for (const float x : xs) {
        ys.push_back(0.5f * x * x - 1.5f * x + 2.0f);
    }
    fillColumns(d, {xs, ys});
    calculate(d);
    EXPECT_NEAR(d.coefA[5][1], 0.5, 1e-9);
    EXPECT_NEAR(d.coefB[5][1], -1.5, 1e-9);
    EXPECT_NEAR(d.coefC[1], 2.0, 1e-9);
    EXPECT_NEAR(std::fabs(d.corrR[5][1]), 1.0, 1e-6);
    EXPECT_EQ(d.bestFormula[1], 5);
}

TEST(Fits, SeriesWithoutPointsKeepsItsResults) {
    Document d;
    fillColumns(d, {{1, 2, 3}, {1, 2, 3}, {BLANK, BLANK, BLANK}});
    d.coefA[1][2] = 7.0;
    d.corrR[3][2] = 0.25f;
    d.seriesStats[2].meanY = 11.0f;
    calculate(d);
    EXPECT_EQ(d.pointCount[2], 0);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(d.fitStatus[k][2], -1);
    }
    EXPECT_EQ(d.coefA[1][2], 7.0);
    EXPECT_EQ(d.corrR[3][2], 0.25f);
    EXPECT_EQ(d.seriesStats[2].meanY, 11.0f);
}

TEST(Fits, ComputedRBeyondOneIsClipped) {
    const struct {
        float computed, clipped;
    } cases[] = {{0.5f, 0.5f}, {-1.0f, -1.0f}, {1.5f, 1.0f}, {-1.9f, -1.0f}, {2.5f, 0.0f}, {-3.0f, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(clipLineR(c.computed), c.clipped) << c.computed;
    }
    // Sums no real data could give, with covariance / spread = 1.5 and 3.
    for (const auto& [covariance, expected] : {std::pair{1.5, 1.0f}, std::pair{3.0, 0.0f}}) {
        FitPoints points;
        points.add(0.0, 0.0);
        points.add(1.0, 1.0);  // n = 2; spreads of u and v are 0.5
        LineSums sums = points.sums();
        sums.suv = covariance * 0.5;
        double a = 0, b = 0;
        float r = 0.0f;
        AppState s;
        CalcTrap trap(s);
        EXPECT_TRUE(fitLine(sums, 0, a, b, r, trap));
        EXPECT_EQ(r, expected) << covariance;
    }
}

}  // namespace

// Data far from zero, where sums of raw powers cancel: x = 100000 to 100010
// in steps of 0.5 under a slightly curved y, and x = 1000000 + 2i under a
// rising y. The expected values are the exact least squares of the float32
// cells, worked out with rational arithmetic (and 50-digit logarithms) apart
// from the program.
TEST(Fits, LargeOffsetsKeepEveryDigit) {
    // y = m / 512: values a float32 cell holds exactly.
    const int m[] = {12797330, 12797636, 12797923, 12798209, 12798509, 12798726, 12799015,
                     12799266, 12799506, 12799761, 12799997, 12800273, 12800449, 12800656,
                     12800879, 12801039, 12801243, 12801448, 12801605, 12801766, 12801939};
    std::vector<float> xs, ys;
    for (int i = 0; i < 21; ++i) {
        xs.push_back(100000.0f + 0.5f * static_cast<float>(i));
        ys.push_back(static_cast<float>(m[i]) / 512.0f);
    }
    Document curved;
    fillColumns(curved, {xs, ys});
    calculate(curved);
    EXPECT_EQ(curved.fitStatus[5][1], 0);
    EXPECT_GE(agreeingDigits(curved.coefA[5][1], -0.028667967473), 9.0) << curved.coefA[5][1];
    EXPECT_GE(agreeingDigits(curved.coefB[5][1], 5734.78004238), 9.0) << curved.coefB[5][1];
    EXPECT_GE(agreeingDigits(curved.coefC[1], -286773334.724), 9.0) << curved.coefC[1];
    EXPECT_GE(agreeingDigits(curved.corrR[5][1], -0.999935886403), 6.5) << curved.corrR[5][1];
    EXPECT_EQ(curved.bestFormula[1], 5);

    const float rising[] = {10.3f, 11.1f, 12.4f, 12.9f, 14.2f, 15.0f, 15.8f, 17.1f,
                            18.2f, 18.8f, 20.1f, 21.0f, 21.7f, 23.2f, 23.9f, 25.0f};
    xs.clear();
    ys.clear();
    for (int i = 0; i < 16; ++i) {
        xs.push_back(1.0e6f + 2.0f * static_cast<float>(i));
        ys.push_back(rising[i]);
    }
    Document far;
    fillColumns(far, {xs, ys});
    calculate(far);
    const struct {
        int k;
        double a, b, r;
    } expected[] = {
        {2, -29136.6420402, 0.0291390342755, 0.993357836679},
        {3, -6786961.00913, 491257.355682, 0.999307130058},
        {4, -402574.461589, 29139.4843595, 0.993358279853},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(far.fitStatus[e.k][1], 0) << e.k;
        EXPECT_GE(agreeingDigits(far.coefA[e.k][1], e.a), 9.0) << e.k << ": " << far.coefA[e.k][1];
        EXPECT_GE(agreeingDigits(far.coefB[e.k][1], e.b), 9.0) << e.k << ": " << far.coefB[e.k][1];
        EXPECT_GE(agreeingDigits(far.corrR[e.k][1], e.r), 6.5) << e.k << ": " << far.corrR[e.k][1];
    }
}
