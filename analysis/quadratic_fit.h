#pragma once
// The least-squares parabola y = A x^2 + B x + C of one series, and its
// correlation coefficient: the correlation of y with u = (x + h/2)^2, h = B/A,
// the variable in which the parabola is a straight line.

#include "analysis/calc_trap.h"
#include "analysis/fit_sums.h"
#include "document/model/document.h"

// Needs the linear fit of the series already in the document: points on a
// straight line take its coefficients. Returns whether A, B and C were all
// assigned.
bool fitQuadratic(Document& d, int p, const QuadraticSums& sums, CalcTrap& trap);
