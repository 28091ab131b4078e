#include "analysis/fits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

float clipLineR(float r) {
    if (std::fabs(r) > 2.0f) {
        return 0.0f;
    }
    if (std::fabs(r) > 1.0f) {
        return r > 0 ? 1.0f : -1.0f;
    }
    return r;
}

bool fitLine(const LineSums& sums, int16_t status, double& a, double& b, float& r, CalcTrap& trap) {
    if (status == -1) {
        a = 0.0;
        b = 0.0;
        r = 0.0f;
        return true;
    }
    // Points that share one value have no spread, whatever noise the rounded
    // deviations left in the sums.
    const double spreadU = sums.us.count() > 1 ? sums.suu : 0.0;
    const double spreadV = sums.vs.count() > 1 ? sums.svv : 0.0;

    bool assigned = trap.assignQuotient(b, sums.suv, spreadU);
    assigned = trap.assign(a, sums.meanV - b * sums.meanU) && assigned;

    double v = 0.0;
    trap.assign(v, spreadU * spreadV);
    if (v <= 0.0) {
        r = 0.0f;
    } else {
        trap.assign(r, sums.suv / std::sqrt(v));
    }
    r = clipLineR(r);
    return assigned;
}

namespace {

constexpr int LINEAR = formulaIndex(FormulaCode::Linear);
constexpr int QUADRATIC = formulaIndex(FormulaCode::Quadratic);

double sumOfProducts(const std::vector<double>& p, const std::vector<double>& q) {
    double sum = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        sum += p[i] * q[i];
    }
    return sum;
}

double meanOf(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return sum / static_cast<double>(values.size());
}

// Removes from p its part along q (whose sum of squares is qq).
double orthogonalise(std::vector<double>& p, const std::vector<double>& q, double qq) {
    const double along = sumOfProducts(p, q) / qq;
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] -= along * q[i];
    }
    return along;
}

}  // namespace

QuadraticSolution solveQuadratic(const FitPoints& xy) {
    QuadraticSolution out;
    if (xy.distinctU().count() < 3) {
        return out;
    }
    out.solvable = true;
    const std::vector<double>& xs = xy.u();
    const std::vector<double>& ys = xy.v();
    const std::size_t n = xs.size();
    const double centre = xy.meanU();
    double scale = 0.0;
    for (const double x : xs) {
        scale = std::max(scale, std::fabs(x - centre));
    }

    // t = (x - centre) / scale; the basis is 1, q1 = t - mean t and
    // q2 = t^2 - mean t^2 - gamma q1, each orthogonal to the ones before.
    std::vector<double> t(n), q1(n), q2(n), w(n);
    for (std::size_t i = 0; i < n; ++i) {
        t[i] = (xs[i] - centre) / scale;
    }
    const double meanT = meanOf(t);
    for (std::size_t i = 0; i < n; ++i) {
        q1[i] = t[i] - meanT;
    }
    const double s11 = sumOfProducts(q1, q1);
    std::vector<double> t2(n);
    for (std::size_t i = 0; i < n; ++i) {
        t2[i] = t[i] * t[i];
    }
    const double meanT2 = meanOf(t2);
    for (std::size_t i = 0; i < n; ++i) {
        q2[i] = t2[i] - meanT2;
    }
    // Twice, so that what the first pass left of q1 in q2 is gone too.
    double gamma = orthogonalise(q2, q1, s11);
    gamma += orthogonalise(q2, q1, s11);
    const double s22 = sumOfProducts(q2, q2);

    const double meanY = xy.meanV();
    for (std::size_t i = 0; i < n; ++i) {
        w[i] = ys[i] - meanY;
    }
    const double beta0 = meanY;
    const double beta1 = sumOfProducts(w, q1) / s11;
    const double beta2 = sumOfProducts(w, q2) / s22;

    // The parabola in t, then in x.
    const double at = beta2;
    const double bt = beta1 - beta2 * gamma;
    const double ct = beta0 - meanT * bt - beta2 * meanT2;
    const double ss = scale * scale;
    out.a = at / ss;
    out.b = bt / scale - 2.0 * at * centre / ss;
    out.c = at * centre * centre / ss - bt * centre / scale + ct;

    // The coefficients as combinations of beta0, beta1 and beta2, whose
    // variances per unit of residual variance are 1/n, 1/s11 and 1/s22.
    const double v0 = 1.0 / static_cast<double>(n);
    const double v1 = 1.0 / s11;
    const double v2 = 1.0 / s22;
    const double bOfBeta2 = -gamma / scale - 2.0 * centre / ss;
    const double cOfBeta1 = -centre / scale - meanT;
    const double cOfBeta2 = centre * centre / ss + gamma * centre / scale + gamma * meanT - meanT2;
    out.unitErrorA = std::sqrt(v2) / ss;
    out.unitErrorB = std::sqrt(v1 / ss + bOfBeta2 * bOfBeta2 * v2);
    out.unitErrorC = std::sqrt(v0 + cOfBeta1 * cOfBeta1 * v1 + cOfBeta2 * cOfBeta2 * v2);

    double residual = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = w[i] - beta1 * q1[i] - beta2 * q2[i];
        residual += e * e;
    }
    out.residualSumOfSquares = residual;
    const double total = xy.distinctV().count() > 1 ? sumOfProducts(w, w) : 0.0;
    const double explained = beta1 * beta1 * s11 + beta2 * beta2 * s22;
    // A square term below the rounding of the data is no square term: its
    // sign would only sign r by noise.
    const double squarePart = std::fabs(beta2) * std::sqrt(s22);
    out.squareTermVanishes = squarePart <= 1e-12 * std::sqrt(total);
    if (total > 0.0) {
        out.rSquared = std::min(1.0, explained / total);
        const double sign = out.a < 0.0 ? -1.0 : 1.0;
        out.r = sign * std::sqrt(out.rSquared);
    }
    return out;
}

bool fitQuadratic(Document& d, int p, const FitPoints& xy, CalcTrap& trap) {
    // Points on a straight line: no parabola to solve, and its u would run
    // off to infinity. A falling line is as straight as a rising one.
    if (d.fitStatus[LINEAR][p] == 0 && std::fabs(d.corrR[LINEAR][p]) == 1.0f) {
        d.coefA[QUADRATIC][p] = 0.0;
        d.coefB[QUADRATIC][p] = d.coefB[LINEAR][p];
        d.coefC[p] = d.coefA[LINEAR][p];
        d.corrR[QUADRATIC][p] = 1.0f;
        return true;
    }
    const QuadraticSolution s = solveQuadratic(xy);
    // Fewer than three different X leave the parabola undetermined: its
    // coefficients are divisions by zero, which keep their old values.
    if (!s.solvable) {
        trap.fault(DosError::DivisionByZero);
        return false;
    }
    bool assigned = trap.assign(d.coefA[QUADRATIC][p], s.a);
    assigned = trap.assign(d.coefB[QUADRATIC][p], s.b) && assigned;
    assigned = trap.assign(d.coefC[p], s.c) && assigned;
    // With no square term the best parabola is the line itself, and u has
    // no finite h to follow it: the line's r is the parabola's.
    if (s.squareTermVanishes && d.fitStatus[LINEAR][p] == 0) {
        d.corrR[QUADRATIC][p] = std::fabs(d.corrR[LINEAR][p]);
    } else {
        trap.assign(d.corrR[QUADRATIC][p], s.r);
    }
    return assigned;
}

const FitPoints& SeriesPoints::of(int k) const {
    switch (k) {
        case 2:
            return exponential;
        case 3:
            return logarithmic;
        case 4:
            return power;
        default:
            return linear;
    }
}

SeriesPoints seriesPoints(const Document& d, int p) {
    SeriesPoints s;
    const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
    for (FitPoints* points : {&s.linear, &s.exponential, &s.logarithmic, &s.power}) points->reserve(rows);
    for (int row = 1; row <= rows; ++row) {
        const float xCell = logicalCell(row, 0, d);
        const float yCell = logicalCell(row, p, d);
        if (isEmptyCell(xCell) || isEmptyCell(yCell)) {
            continue;
        }
        const double x = cellFetch(xCell);
        const double y = cellFetch(yCell);
        const double lnX = x > 0 ? std::log(x) : 0.0;
        const double lnY = y > 0 ? std::log(y) : 0.0;
        s.linear.add(x, y);
        if (y > 0) {
            s.exponential.add(x, lnY);
        }
        if (x > 0) {
            s.logarithmic.add(lnX, y);
        }
        if (x > 0 && y > 0) {
            s.power.add(lnX, lnY);
        }
    }
    return s;
}

namespace {

void fitSeries(Document& d, int p, CalcTrap& trap) {
    const SeriesPoints s = seriesPoints(d, p);
    const int n = s.linear.count();
    d.pointCount[p] = static_cast<int16_t>(n);
    for (int k = 1; k <= 4; ++k) {
        if (s.of(k).count() == 0) {
            d.fitStatus[k][p] = -1;
        }
    }
    if (n == 0) {
        d.fitStatus[5][p] = -1;
        return;  // a series without points keeps its old results
    }
    for (int k = 1; k <= 4; ++k) {
        const bool computed =
            fitLine(s.of(k).sums(), d.fitStatus[k][p], d.coefA[k][p], d.coefB[k][p], d.corrR[k][p], trap);
        if (!computed) {
            d.fitStatus[k][p] = -1;
        }
    }
    const bool computed = fitQuadratic(d, p, s.linear, trap);
    if (!computed) {
        d.fitStatus[5][p] = -1;
    }
}

}  // namespace

void computeFits(Document& d, CalcTrap& trap) {
    for (int p = 1; p <= MAX_SERIES; ++p) {
        d.pointCount[p] = 0;
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.fitStatus[k][p] = 0;
        }
    }
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        fitSeries(d, p, trap);
    }
}

void chooseBestFormulas(Document& d) {
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        // The line is the default even when it cannot be computed, but then
        // any computable fit replaces it.
        float best = d.fitStatus[1][p] == 0 ? std::fabs(d.corrR[1][p]) : -1.0f;
        d.bestFormula[p] = 1;
        for (int k = 2; k <= FORMULA_COUNT; ++k) {
            if (d.fitStatus[k][p] == 0 && std::fabs(d.corrR[k][p]) > best) {
                best = std::fabs(d.corrR[k][p]);
                d.bestFormula[p] = static_cast<int16_t>(k);
            }
        }
    }
}

std::optional<float> evaluateFit(int p, int k, double x, const Document& d, AppState& state) {
    if (p < 1 || p > MAX_SERIES || k < 1 || k > FORMULA_COUNT) {
        return std::nullopt;
    }
    CalcTrap trap(state);
    const double a = d.coefA[k][p];
    const double b = d.coefB[k][p];
    if ((k == 3 || k == 4) && !(x > 0.0)) {
        trap.fault(DosError::IllegalFunctionCall);
        return std::nullopt;
    }
    double value = 0.0;
    switch (static_cast<FormulaCode>(k)) {
        case FormulaCode::Linear:
            value = a + b * x;
            break;
        case FormulaCode::Exponential:
            value = std::exp(a + b * x);
            break;
        case FormulaCode::Logarithmic:
            value = a + b * std::log(x);
            break;
        case FormulaCode::Power:
            value = std::exp(a + b * std::log(x));
            break;
        case FormulaCode::Quadratic:
            value = a * x * x + b * x + d.coefC[p];
            break;
    }
    float target = 0.0f;
    if (!trap.assign(target, value)) return std::nullopt;
    return target;
}

namespace {

constexpr double UNKNOWN = std::numeric_limits<double>::quiet_NaN();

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
