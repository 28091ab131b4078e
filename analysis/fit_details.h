#pragma once
// What a statistician asks of a fit beyond its coefficients: the standard
// errors of the coefficients, the residual standard deviation and R^2, each
// on the scale the fit is made on (ln y for the exponential, ln x for the
// logarithmic, both for the power fit). Worked out from the table's points
// the way the calculation fits them; no I/O.

#include "document/model/document.h"

struct FitDetails {
    int pointCount = 0;     // the rows this fit takes
    bool computed = false;  // enough different X for its coefficients
    // Not a number where the points cannot tell: a residual needs more
    // points than coefficients, R^2 needs Y that are not all equal.
    double r = 0.0;
    double rSquared = 0.0;
    double seA = 0.0;
    double seB = 0.0;
    double seC = 0.0;  // the quadratic's only
    double residualSd = 0.0;
};

// Formula k (1 to 5) of series p of the document's table.
FitDetails fitDetails(const Document& d, int p, int k);
