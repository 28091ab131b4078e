#pragma once
// The text screen under a dialog, kept so that closing the dialog can put
// it back exactly.

#include <cstdint>
#include <vector>

struct SavedCell {
    // As the screen reads it back: a one-byte code, a two-byte code at the
    // first half of a character, or the negative of that code at its second
    // half. Two-byte codes run up to 0xFCFC, beyond a 16-bit signed number,
    // so the sign would be lost in an int16.
    int32_t code = ' ';
    int16_t colour = 0;
};

class SavedRegion {
public:
    SavedRegion() = default;
    // Rows 0 to row_bound and columns 0 to col_bound, bounds included, so a
    // dialog of lines x width with its shadow needs (lines, width).
    SavedRegion(int row_bound, int col_bound);

    int rowBound() const { return row_bound_; }
    int colBound() const { return col_bound_; }
    SavedCell& at(int row, int col);
    const SavedCell& at(int row, int col) const;

private:
    int row_bound_ = -1;
    int col_bound_ = -1;
    std::vector<SavedCell> cells_;
};
