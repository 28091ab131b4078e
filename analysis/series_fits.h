#pragma once
// The five fits of every series in use.

#include "analysis/calc_trap.h"
#include "document/model/document.h"

// Clears pointCount and fitStatus of series 1 to 6, then fits series 1 to
// seriesCount. A fit whose coefficients could not be computed because of a
// numeric fault is marked not computable (fitStatus -1) and keeps its old
// coefficients, so that nothing shows or uses them as results of this table.
void computeFits(Document& d, CalcTrap& trap);
