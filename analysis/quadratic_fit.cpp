#include "analysis/quadratic_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
