#include "analysis/quadratic_fit.h"

#include <cmath>

namespace {

constexpr int LINEAR = formulaIndex(FormulaCode::Linear);
constexpr int QUADRATIC = formulaIndex(FormulaCode::Quadratic);

// The sums of u = (x + h/2)^2, formed from the power sums of x.
struct USums {
    double su = 0.0;
    double suu = 0.0;
    double suy = 0.0;
};

USums uSums(const QuadraticSums& s, double h, CalcTrap& trap) {
    const LineSums& l = s.line;
    const double n = l.n;
    USums u;
    trap.assign(u.su, h * l.su + l.suu + h * h * n / 4.0);
    trap.assign(u.suu, 2.0 * h * s.sx3 + s.sx4 + 1.5 * h * h * l.suu + h * h * h * l.su / 2.0 +
                           h * h * h * h * n / 16.0);
    trap.assign(u.suy, h * l.suv + s.sxxy + h * h * l.sv / 4.0);
    return u;
}

float uCorrelation(const QuadraticSums& s, const USums& u, CalcTrap& trap, float previous) {
    const LineSums& l = s.line;
    const double n = l.n;
    const double spreadY = l.vs.count() > 1 ? l.svv - l.sv * l.sv / n : 0.0;
    double v = 0.0;
    trap.assign(v, (u.suu - u.su * u.su / n) * spreadY);
    float r = previous;
    if (v <= 0.0) {
        r = 0.0f;
    } else {
        trap.assign(r, (u.suy - (u.su / n) * l.sv) / std::sqrt(v));
    }
    if (std::fabs(r) > 1.0f) {
        r = r > 0 ? 1.0f : -1.0f;
    }
    return r;
}

}  // namespace

bool fitQuadratic(Document& d, int p, const QuadraticSums& s, CalcTrap& trap) {
    // Points on a straight line: no parabola to solve, and its u would run
    // off to infinity. A falling line is as straight as a rising one.
    if (d.fitStatus[LINEAR][p] == 0 && std::fabs(d.corrR[LINEAR][p]) == 1.0f) {
        d.coefA[QUADRATIC][p] = 0.0;
        d.coefB[QUADRATIC][p] = d.coefB[LINEAR][p];
        d.coefC[p] = d.coefA[LINEAR][p];
        d.corrR[QUADRATIC][p] = 1.0f;
        return true;
    }
    const LineSums& l = s.line;
    const double n = l.n;
    double dp = 0.0, dq = 0.0, dr = 0.0, dt = 0.0, du = 0.0;
    trap.assign(dp, n * s.sxxy - l.suu * l.sv);
    trap.assign(dq, n * l.suu - l.su * l.su);
    trap.assign(dr, n * l.suv - l.su * l.sv);
    trap.assign(dt, n * s.sx3 - l.su * l.suu);
    trap.assign(du, n * s.sx4 - l.suu * l.suu);
    double d1 = 0.0, d2 = 0.0, det = 0.0;
    trap.assign(d1, dp * dq - dr * dt);
    trap.assign(d2, dr * du - dp * dt);
    // Fewer than three different X leave the normal equations singular; the
    // determinant is then rounding noise, not a divisor.
    if (l.us.count() > 2) {
        trap.assign(det, dq * du - dt * dt);
    }

    double h = 0.0;
    trap.assignQuotient(h, d2, d1);
    const USums u = uSums(s, h, trap);

    double& a = d.coefA[QUADRATIC][p];
    double& b = d.coefB[QUADRATIC][p];
    bool assigned = trap.assignQuotient(a, d1, det);
    assigned = trap.assignQuotient(b, d2, det) && assigned;
    assigned = trap.assignQuotient(d.coefC[p], l.sv - b * l.su - a * l.suu, n) && assigned;
    d.corrR[QUADRATIC][p] = uCorrelation(s, u, trap, d.corrR[QUADRATIC][p]);
    // With D1 = 0 the best parabola has no x^2 term: it is the line itself,
    // and u = (x + h/2)^2 has no finite h to follow it, so the correlation
    // with u would describe a parabola nobody fitted.
    if (assigned && d1 == 0.0 && d.fitStatus[LINEAR][p] == 0) {
        d.corrR[QUADRATIC][p] = std::fabs(d.corrR[LINEAR][p]);
    }
    return assigned;
}
