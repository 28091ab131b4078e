#pragma once
// A cell of the data table is a float32 that also tells whether it holds a
// value at all: a stored 0.0 is a blank cell, so the number zero needs a code
// of its own. The price is that 9999999 itself cannot be held; it comes back
// as 0.

#include <optional>

inline constexpr float EMPTY_CELL = 0.0f;
inline constexpr float ZERO_CODE = 9999999.0f;

// The raw cell must be tested with this before cellFetch, which cannot tell a
// blank from anything else.
constexpr bool isEmptyCell(float cell) {
    return cell == EMPTY_CELL;
}

// A typed or computed number as it goes into the table.
constexpr float cellStore(float value) {
    return value == 0.0f ? ZERO_CODE : value;
}

// A present cell as the number it stands for.
constexpr float cellFetch(float cell) {
    return cell == ZERO_CODE ? 0.0f : cell;
}

// Whether a float32 cell can hold a number read from a text. It can when the
// number rounds to a finite float32 that is zero only for a zero. Rounding
// decides, not FLT_MAX as a double: the largest float32 written with nine
// digits (3.40282347E+38), as the program's own copies write it, lies a
// little beyond FLT_MAX and must still come back as that float32. Not a
// number fits no cell.
enum class CellRange { Fits, TooLarge, TooSmall };
CellRange cellRangeOf(double value);

// A number read from a text as the cell stores it; nothing when it does not
// fit. A typed and a pasted number keep or lose their cell by it, and what
// the text conversion and the estimates' X call too large is its TooLarge.
std::optional<float> storableCell(double value);
