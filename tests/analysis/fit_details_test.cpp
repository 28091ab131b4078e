// Standard errors, residual standard deviation and R^2 of the fits, against
// results worked out apart from the program: small cases by hand in exact
// fractions, and the NIST StRD data sets, whose certified values come from
// the exact decimal data. The cells are float32 and move those data in the
// eighth digit, which leaves five to six digits of agreement with the
// certificate; against the exact least squares of the float32 cells
// themselves (rational arithmetic, 40 digits) the program keeps eight.

#include "analysis/fits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/calculation.h"
#include "engine_fixture.h"

namespace {

void calculate(Document& d) {
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
}

// u = 0, 1, 2, 3 and v = 1, 3, 4, 8 on each fit's own scale: ln x = u for
// the logarithmic and power fits, ln y = v for the exponential and power
// fits. By hand: mean u 1.5, Suu 5, mean v 4, Svv 26, Suv 11, so B = 2.2 and
// A = 0.7; the residuals 0.3, 0.1, -1.1, 0.7 square to 1.8, s^2 = 0.9;
// se(B) = s / sqrt 5, se(A) = s sqrt(1/4 + 2.25/5), R^2 = 1 - 1.8/26.
TEST(FitDetails, EveryLineFitByHand) {
    const std::vector<double> u = {0, 1, 2, 3};
    const std::vector<double> v = {1, 3, 4, 8};
    const double s = std::sqrt(0.9);
    for (int k = 1; k <= 4; ++k) {
        const bool logX = k == 3 || k == 4;
        const bool logY = k == 2 || k == 4;
        std::vector<float> xs, ys;
        for (std::size_t i = 0; i < u.size(); ++i) {
            xs.push_back(static_cast<float>(logX ? std::exp(u[i]) : u[i]));
            ys.push_back(static_cast<float>(logY ? std::exp(v[i]) : v[i]));
        }
        Document d;
        fillColumns(d, {xs, ys});
        calculate(d);
        const FitDetails f = fitDetails(d, 1, k);
        // The float32 cells of e^u and e^v hold u and v to about 1E-7.
        const double close = 2e-6;
        EXPECT_TRUE(f.computed) << k;
        EXPECT_EQ(f.pointCount, 4) << k;
        EXPECT_NEAR(d.coefB[k][1], 2.2, close) << k;
        EXPECT_NEAR(d.coefA[k][1], 0.7, close) << k;
        EXPECT_NEAR(f.residualSd, s, close) << k;
        EXPECT_NEAR(f.seB, s / std::sqrt(5.0), close) << k;
        EXPECT_NEAR(f.seA, s * std::sqrt(0.25 + 2.25 / 5.0), close) << k;
        EXPECT_NEAR(f.rSquared, 1.0 - 1.8 / 26.0, close) << k;
        EXPECT_NEAR(f.r, 11.0 / std::sqrt(5.0 * 26.0), close) << k;
        EXPECT_TRUE(std::isnan(f.seC)) << k;
    }
}

// x = 0 to 4, y = 1, 2, 2, 4, 7. The normal equations give A = 3/7,
// B = -11/35, C = 44/35; the residuals -9/35, 22/35, -12/35, -6/35, 5/35
// square to 22/35, s^2 = 11/35 with two points to spare; the diagonal of the
// inverse of X'X is 31/35 (C), 87/70 (B) and 1/14 (A); R^2 = 388/399.
TEST(FitDetails, QuadraticByHand) {
    Document d;
    fillColumns(d, {{0, 1, 2, 3, 4}, {1, 2, 2, 4, 7}});
    calculate(d);
    const FitDetails f = fitDetails(d, 1, 5);
    const double s2 = 11.0 / 35.0;
    EXPECT_NEAR(d.coefA[5][1], 3.0 / 7.0, 1e-12);
    EXPECT_NEAR(d.coefB[5][1], -11.0 / 35.0, 1e-12);
    EXPECT_NEAR(d.coefC[1], 44.0 / 35.0, 1e-12);
    EXPECT_NEAR(f.residualSd, std::sqrt(s2), 1e-12);
    EXPECT_NEAR(f.seA, std::sqrt(s2 / 14.0), 1e-12);
    EXPECT_NEAR(f.seB, std::sqrt(s2 * 87.0 / 70.0), 1e-12);
    EXPECT_NEAR(f.seC, std::sqrt(s2 * 31.0 / 35.0), 1e-12);
    EXPECT_NEAR(f.rSquared, 388.0 / 399.0, 1e-12);
    EXPECT_NEAR(f.r, std::sqrt(388.0 / 399.0), 1e-12);  // signed by A > 0
}

TEST(FitDetails, WhatThePointsCannotTellIsUnknown) {
    Document d;
    // Two points: a line but no residual; three: no residual of the parabola.
    fillColumns(d, {{1, 2, 3}, {1, 3, BLANK}, {2, 2, 2}, {1, 5, 2}});
    d.seriesCount = 3;
    calculate(d);
    const FitDetails line = fitDetails(d, 1, 1);
    EXPECT_TRUE(line.computed);
    EXPECT_NEAR(line.rSquared, 1.0, 1e-15);
    EXPECT_TRUE(std::isnan(line.residualSd));
    EXPECT_TRUE(std::isnan(line.seA));
    EXPECT_FALSE(fitDetails(d, 1, 5).computed) << "two X for a parabola";
    // Equal Y: no spread to explain, whatever the fit.
    EXPECT_TRUE(std::isnan(fitDetails(d, 2, 1).rSquared));
    EXPECT_EQ(fitDetails(d, 2, 1).r, 0.0);
    EXPECT_NEAR(fitDetails(d, 2, 1).residualSd, 0.0, 1e-15);
    const FitDetails parabola = fitDetails(d, 3, 5);
    EXPECT_TRUE(parabola.computed);
    EXPECT_TRUE(std::isnan(parabola.residualSd));
    EXPECT_NEAR(parabola.rSquared, 1.0, 1e-12);
}

TEST(FitDetails, NorrisAgainstTheCertificate) {
    const auto [xs, ys] = readPairs("norris.txt");
    Document d;
    fillColumns(d, {xs, ys});
    calculate(d);
    const FitDetails f = fitDetails(d, 1, 1);
    const struct {
        const char* what;
        double value, certified, exactOfCells;
    } checks[] = {
        {"sd of B0", f.seA, 0.232818234301152, 0.23281735798198401},
        {"sd of B1", f.seB, 0.000429796848199937, 0.00042979523308801676},
        {"residual sd", f.residualSd, 0.884796396144373, 0.88479306403506225},
        {"R^2", f.rSquared, 0.999993745883712, 0.99999374593084735},
    };
    for (const auto& c : checks) {
        EXPECT_GE(agreeingDigits(c.value, c.certified), 5.0) << c.what << " " << c.value;
        EXPECT_GE(agreeingDigits(c.value, c.exactOfCells), 8.0) << c.what << " " << c.value;
    }
}

TEST(FitDetails, PontiusAgainstTheCertificate) {
    const auto [xs, ys] = readPairs("pontius.txt");
    Document d;
    fillColumns(d, {xs, ys});
    calculate(d);
    const FitDetails f = fitDetails(d, 1, 5);
    // The certified model is y = B0 + B1 x + B2 x^2: C, B and A here.
    const struct {
        const char* what;
        double value, certified, exactOfCells;
    } checks[] = {
        {"sd of B0", f.seC, 0.000107938612033077, 0.00010793926227705114},
        {"sd of B1", f.seB, 1.57817399981659e-10, 1.5781835070551389e-10},
        {"sd of B2", f.seA, 4.86652849992036e-17, 4.8665578168698048e-17},
        {"residual sd", f.residualSd, 0.000205177424076185, 0.00020517866010637931},
        {"R^2", f.rSquared, 0.999999900178537, 0.99999990017733430},
    };
    for (const auto& c : checks) {
        EXPECT_GE(agreeingDigits(c.value, c.certified), 5.0) << c.what << " " << c.value;
        EXPECT_GE(agreeingDigits(c.value, c.exactOfCells), 8.0) << c.what << " " << c.value;
    }
}

}  // namespace
