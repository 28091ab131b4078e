#pragma once
// The box-drawing characters that frame dialogs, and the pieces dialog
// lines are made of. Every frame character is a two-byte character and
// takes two columns, so a line's width in columns is its length in bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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
