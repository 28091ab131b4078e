#pragma once
// The decimal texts of numbers that the screens, the printouts and the data
// file share: a leading blank for a value that is not negative (a minus sign
// otherwise), at most 7 significant digits for a float32 and 16 for a
// float64, positional form when the value needs no more digit places than
// that (".5", "-.025", "1234567"), otherwise one digit before the point and an
// exponent of at least two digits ("1E+08", "-1.234567E+12"). A float64 takes
// the exponent letter D ("1D-20"), so a file tells the two precisions apart.

#include <string>

std::string numberText(float value);
std::string numberText(double value);
std::string numberText(int value);

// The same texts without the leading blank, as the data file writes them.
std::string fileNumberText(float value);
std::string fileNumberText(double value);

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
