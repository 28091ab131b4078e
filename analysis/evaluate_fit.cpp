#include "analysis/evaluate_fit.h"

#include <cmath>

#include "analysis/calc_trap.h"

bool evaluateFit(int p, int k, double x, float& target, const Document& d, AppState& state) {
    if (p < 1 || p > MAX_SERIES || k < 1 || k > FORMULA_COUNT) {
        return false;
    }
    CalcTrap trap(state);
    const double a = d.coefA[k][p];
    const double b = d.coefB[k][p];
    if ((k == 3 || k == 4) && !(x > 0.0)) {
        trap.fault(DosError::IllegalFunctionCall);
        return false;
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
    return trap.assign(target, value);
}
