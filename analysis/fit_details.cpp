#include "analysis/fit_details.h"

#include <cmath>
#include <limits>

#include "analysis/fits.h"

namespace {

constexpr double UNKNOWN = std::numeric_limits<double>::quiet_NaN();
constexpr int QUADRATIC = formulaIndex(FormulaCode::Quadratic);

FitDetails unknown(int pointCount) {
    FitDetails out;
    out.pointCount = pointCount;
    out.r = out.rSquared = out.seA = out.seB = out.seC = out.residualSd = UNKNOWN;
    return out;
}

FitDetails lineDetails(const FitPoints& points) {
    FitDetails out = unknown(points.count());
    const LineSums s = points.sums();
    if (s.n == 0 || s.us.count() < 2) return out;
    out.computed = true;
    const double b = s.suv / s.suu;
    // The residuals about the means, where no large intercept cancels.
    double residual = 0.0;
    for (std::size_t i = 0; i < points.u().size(); ++i) {
        const double e = (points.v()[i] - s.meanV) - b * (points.u()[i] - s.meanU);
        residual += e * e;
    }
    if (s.vs.count() > 1) {
        out.r = s.suv / std::sqrt(s.suu * s.svv);
        out.rSquared = 1.0 - residual / s.svv;
    } else {
        out.r = 0.0;
    }
    const int freedom = s.n - 2;
    if (freedom > 0) {
        const double sd = std::sqrt(residual / freedom);
        out.residualSd = sd;
        out.seB = sd / std::sqrt(s.suu);
        out.seA = sd * std::sqrt(1.0 / s.n + s.meanU * s.meanU / s.suu);
    }
    return out;
}

FitDetails quadraticDetails(const FitPoints& points) {
    FitDetails out = unknown(points.count());
    const QuadraticSolution s = solveQuadratic(points);
    if (!s.solvable) return out;
    out.computed = true;
    if (points.distinctV().count() > 1) {
        out.r = s.r;
        out.rSquared = s.rSquared;
    } else {
        out.r = 0.0;
    }
    const int freedom = points.count() - 3;
    if (freedom > 0) {
        const double sd = std::sqrt(s.residualSumOfSquares / freedom);
        out.residualSd = sd;
        out.seA = sd * s.unitErrorA;
        out.seB = sd * s.unitErrorB;
        out.seC = sd * s.unitErrorC;
    }
    return out;
}

}  // namespace

FitDetails fitDetails(const Document& d, int p, int k) {
    if (p < 1 || p > MAX_SERIES || k < 1 || k > FORMULA_COUNT) return unknown(0);
    const SeriesPoints points = seriesPoints(d, p);
    return k == QUADRATIC ? quadraticDetails(points.of(k)) : lineDetails(points.of(k));
}
