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

// value rounded to digits significant digits for showing it, halves away
// from zero, as a reader rounds: 12345 to four digits is 12350. 0 stays 0.
double roundShown(double value, int digits);

// The number text of a float32 in at most width characters: digits that do
// not fit are rounded off rather than cut, so the exponent stays whole
// (-1.234567E+12 in 12 characters is -1.23457E+12).
std::string numberTextWithin(float value, std::size_t width);

// A float64 in at most nine characters: a blank or "-", the mantissa rounded
// to the digits that fit (four, three beside a two-digit negative exponent)
// and an exponent after "E" only when there is one (" 1.000", " 1.234E4",
// "-2.50E-12"). Rounding that carries moves the exponent: 9.9996 is "1.000E1".
std::string FormatScientific(double value);
