#pragma once
// The least-squares parabola y = A x^2 + B x + C of one series, and its
// correlation coefficient: the correlation of y with u = (x + h/2)^2, h = B/A,
// the variable in which the parabola is a straight line. That is the
// multiple correlation of the fit, signed by A.

#include "analysis/calc_trap.h"
#include "analysis/fit_sums.h"
#include "document/model/document.h"

// The parabola through points (x, y), solved on x centred on its mean and
// scaled to at most 1 in orthogonal polynomials, so that no power sums of the
// raw x are ever formed, and brought back to the form A x^2 + B x + C. The
// standard errors follow from the same basis, where the three coefficients
// are independent.
struct QuadraticSolution {
    bool solvable = false;  // three or more different X
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double r = 0.0;
    bool squareTermVanishes = false;  // the parabola is the line itself
    double rSquared = 0.0;
    double residualSumOfSquares = 0.0;
    // Per unit of residual standard deviation: multiplied by it they are the
    // standard errors of A, B and C.
    double unitErrorA = 0.0;
    double unitErrorB = 0.0;
    double unitErrorC = 0.0;
};

QuadraticSolution solveQuadratic(const FitPoints& xy);

// Needs the linear fit of the series already in the document: points on a
// straight line take its coefficients. Returns whether A, B and C were all
// assigned.
bool fitQuadratic(Document& d, int p, const FitPoints& xy, CalcTrap& trap);
