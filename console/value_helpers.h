#pragma once
// Small value routines that the data sheet, the results, the graph and the
// file reader share.

#include <string>

// A value passing into (storing non-zero) or out of (storing 0) a data cell:
// the number zero is held as 9999999 because a stored 0 marks a blank cell.
float CellValue(float value, int storing);

// value rounded to digits significant digits (halves to even); 0 stays 0.
// digits above 9 asks for one digit snapped to 1, 2, 4, 5 or 10 times a power
// of ten, which is what a tick interval wants.
float RoundSignificant(float value, int digits);

// A float64 in at most nine characters: a blank or "-", four digits of
// mantissa and an exponent after "E" only when there is one (" 1.000",
// " 1.234E4", "-2.500E-12").
std::string FormatScientific(double value);
