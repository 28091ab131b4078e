#pragma once
// What a cell of the data sheet shows and how a typed text becomes a cell.

#include <string>
#include <string_view>

// A cell shows in 11 columns: its text always has exactly that many bytes.
inline constexpr int SHEET_CELL_WIDTH = 11;

// The text a stored cell shows: "0" for the code of zero, blanks for an empty
// cell, otherwise the number text without its leading blank. A text too long
// for the cell keeps its first 7 and last 4 characters, so the mantissa head
// and the exponent both stay visible ("-1.2345E+12").
std::string sheetCellText(float stored);

// The text without its leading blanks: a cell's text starts at its first
// character, whatever the user typed before it.
std::string withoutLeadingBlanks(std::string_view text);

// The number a typed text stands for, read the way the machine's BASIC reads
// one: blanks anywhere are skipped, the number runs as far as it is a number
// (an optional sign, digits with a point, an exponent after E or D), and a
// text without a number reads as 0.
double textNumberValue(std::string_view text);

// A typed text as the cell stores it.
struct TypedCell {
    float stored = 0.0f;
    bool outOfRange = false;  // the number does not fit a float32; stored means nothing
};

// An empty (or blank) text is an empty cell; every other text is read as a
// number and stored with the cell code, so a typed 0 becomes the code of zero.
// A number that a float32 cannot hold, too large or so small that it would
// become zero, is refused.
TypedCell typedCellValue(std::string_view text);
