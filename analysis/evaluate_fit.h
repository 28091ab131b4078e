#pragma once
// The value of a fitted formula at a given x, for the results, the
// estimates, the graph and the printouts.

#include "document/model/app_state.h"
#include "document/model/document.h"

// Formula k of series p at x, computed in float64 from the stored
// coefficients. The target is assigned only when there is a value: an
// unknown formula gives none, and a fault (ln x of x <= 0 for formulas 3 and
// 4, a result beyond the float32 range) is recorded in errorFlag and
// errorCode, which callers test afterwards. Returns whether it assigned.
bool evaluateFit(int p, int k, double x, float& target, const Document& d = doc, AppState& state = app);
