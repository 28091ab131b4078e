#pragma once
// The fixed parts of the results table: the row labels, the coefficients as
// the chosen logarithms present them, and the text of r.

#include <string>
#include <string_view>

inline constexpr int RESULTS_FIRST_LINE = 4;
inline constexpr int RESULTS_LAST_LINE = 23;

// The 4-column band text of a text line of the results table.
std::string_view resultsBand(int line);
// The 22-column label of a text line; the lines of the exponential,
// logarithmic and power formulas name log or ln as naturalLog says.
std::string_view resultsLabel(int line, bool naturalLog);

struct ShownCoefficients {
    double a = 0.0;
    double b = 0.0;
};

// The engine keeps A and B of every formula in natural logarithms; in common
// logarithms formulas 2 to 4 are shown with log10 in place of ln.
ShownCoefficients shownCoefficients(int formula, double a, double b, bool naturalLog);

// r in the form "##.####": 7 characters, 4 decimals.
std::string correlationText(float r);
