#pragma once
// A cell of the data table is a float32 that also tells whether it holds a
// value at all: a stored 0.0 is a blank cell, so the number zero needs a code
// of its own. The price is that 9999999 itself cannot be held; it comes back
// as 0.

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
