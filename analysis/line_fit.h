#pragma once
// The least-squares line v = A + B u through already transformed values,
// with its correlation coefficient, from the sums of deviations about the
// means.

#include <cstdint>

#include "analysis/calc_trap.h"
#include "analysis/fit_sums.h"

// status -1 (no usable point) gives A = B = r = 0. Otherwise a and b are
// assigned unless their computation faults, in which case they keep their
// values; the result tells whether both were assigned.
bool fitLine(const LineSums& sums, int16_t status, double& a, double& b, float& r, CalcTrap& trap);

// Clips a computed r the way the line fits do: beyond 2 it is nonsense from
// rounding and becomes 0; between 1 and 2 it is a rounded ±1.
float clipLineR(float r);
