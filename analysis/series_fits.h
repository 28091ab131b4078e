#pragma once
// The five fits of every series in use.

#include "analysis/calc_trap.h"
#include "analysis/fit_sums.h"
#include "document/model/document.h"

// The points of every fit of one series; which rows each fit takes follows
// from the logarithms it needs.
struct SeriesPoints {
    FitPoints linear;       // every row with X and Y: (x, y), also the quadratic's
    FitPoints exponential;  // y > 0: (x, ln y)
    FitPoints logarithmic;  // x > 0: (ln x, y)
    FitPoints power;        // x > 0 and y > 0: (ln x, ln y)

    // The points of line fit k (1 to 4) and of the quadratic (5).
    const FitPoints& of(int k) const;
};

SeriesPoints seriesPoints(const Document& d, int p);

// Clears pointCount and fitStatus of series 1 to 6, then fits series 1 to
// seriesCount. A fit whose coefficients could not be computed because of a
// numeric fault is marked not computable (fitStatus -1) and keeps its old
// coefficients, so that nothing shows or uses them as results of this table.
void computeFits(Document& d, CalcTrap& trap);
