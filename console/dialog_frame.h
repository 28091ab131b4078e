#pragma once
// Dialogs over a screen: their frames, the screen they cover and give back,
// and the graphics they scroll.
//
// The box-drawing characters that frame dialogs, and the pieces dialog
// lines are made of. Every frame character is a two-byte character and
// takes two columns, so a line's width in columns is its length in bytes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/app_state.h"

namespace frame {
inline constexpr std::string_view HORIZONTAL = "─";
inline constexpr std::string_view VERTICAL = "│";
inline constexpr std::string_view TOP_LEFT = "┌";
inline constexpr std::string_view TOP_RIGHT = "┐";
inline constexpr std::string_view BOTTOM_LEFT = "└";
inline constexpr std::string_view BOTTOM_RIGHT = "┘";
inline constexpr std::string_view TEE_LEFT = "├";
inline constexpr std::string_view TEE_RIGHT = "┤";
inline constexpr std::string_view TEE_TOP = "┬";
inline constexpr std::string_view TEE_BOTTOM = "┴";
inline constexpr std::string_view CROSS = "┼";

inline constexpr std::string_view HEAVY_HORIZONTAL = "━";
inline constexpr std::string_view HEAVY_VERTICAL = "┃";
inline constexpr std::string_view HEAVY_TOP_LEFT = "┏";
inline constexpr std::string_view HEAVY_TOP_RIGHT = "┓";
inline constexpr std::string_view HEAVY_BOTTOM_LEFT = "┗";
inline constexpr std::string_view HEAVY_BOTTOM_RIGHT = "┛";
inline constexpr std::string_view HEAVY_TEE_LEFT = "┣";
inline constexpr std::string_view HEAVY_TEE_RIGHT = "┫";
inline constexpr std::string_view HEAVY_TEE_TOP = "┳";
inline constexpr std::string_view HEAVY_TEE_BOTTOM = "┻";
inline constexpr std::string_view HEAVY_CROSS = "╋";
}  // namespace frame

// piece written count times.
std::string repeatText(std::string_view piece, int count);
// left, then fill up to width_cols - (left and right), then right; an odd
// leftover column becomes a space before right.
std::string frameRow(std::string_view left, std::string_view fill, std::string_view right, int width_cols);
// side + text fitted to the inner width + side, width_cols wide in all.
std::string framedText(std::string_view side, std::string_view text, int width_cols);

struct DialogColours {
    int face = 0;
    int shadow = 0;
    // Colour the first row is cleared in before the dialog is drawn.
    int first_row_clear = 0;
};

// The figure format dialog (12 lines by 54 columns) opens over the graph
// settings dialog and has a colour pair of its own.
DialogColours dialogColours(int lines, int width_cols, const AppState& state);

// The text screen under a dialog, kept so that closing the dialog can put
// it back exactly.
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

// Pop-up dialog boxes with a shadow, drawn over the text they save.
// Saves the screen under the dialog into saved (whose bounds give the size of
// the region, usually lines by width to take the shadow in) and draws the
// dialog: boxText[k - 1] is line k, frame characters included, at row
// top + k - 1. Colours come from the colour scheme.
void OpenDialogBox(int top, int left, int lines, int width, std::span<const std::string> boxText,
                   SavedRegion& saved);
// The same with the colours given.
void openDialogBoxColoured(int top, int left, int lines, int width, std::span<const std::string> boxText,
                           SavedRegion& saved, const DialogColours& colours);

// Writes a region saved by OpenDialogBox back at (top, left). A two-byte
// character that was cut by the region's edge is written back whole.
void RestoreRegion(int top, int left, const SavedRegion& saved);

// Moves the whole graphics plane by dx_dots to the right and dy_dots down
// (negative values move it left and up); the part uncovered is cleared.
void ScrollGraphics(int dx_dots, int dy_dots);
