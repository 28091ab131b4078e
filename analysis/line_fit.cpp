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
