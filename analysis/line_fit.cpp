#include "analysis/line_fit.h"

#include <cmath>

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
    const double n = sums.n;
    // Spreads of u and v, each n times a variance. Points that share one
    // value have none, whatever noise the float32 squares left in the sums.
    double spreadU = 0.0;
    double spreadV = 0.0;
    if (sums.us.count() > 1) {
        trap.assign(spreadU, sums.suu - sums.su * sums.su / n);
    }
    if (sums.vs.count() > 1) {
        trap.assign(spreadV, sums.svv - sums.sv * sums.sv / n);
    }
    const double covariance = sums.suv - (sums.su / n) * sums.sv;

    bool assigned = trap.assignQuotient(b, covariance, spreadU);
    assigned = trap.assignQuotient(a, sums.sv - b * sums.su, n) && assigned;

    double v = 0.0;
    trap.assign(v, spreadU * spreadV);
    if (v <= 0.0) {
        r = 0.0f;
    } else {
        trap.assign(r, covariance / std::sqrt(v));
    }
    r = clipLineR(r);
    return assigned;
}
