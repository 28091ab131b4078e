#pragma once
// The picture a person sees: the graphics plane through its palette with the
// text screen laid over it. Shared by the headless snaps and the window.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/text_screen.h"

// Fills 640 x 400 pixels of 0x00RRGGBB. blink_on shows the blinking text
// (and the cursor) in its visible phase.
void compose_picture(uint32_t* pixels, bool blink_on);

// What the text screen held when a picture was composed: enough to tell
// which cells a later picture over the same graphics must compose again.
struct TextLayer {
    int lines = 0;
    int line_height_dots = 0;
    bool blink_on = true;
    CursorState cursor{};
    std::array<TextCell, CONSOLE_MAX_LINES * CONSOLE_COLUMNS> cells{};
};
TextLayer text_layer_now(bool blink_on);

// Cells first_col to last_col of one row, whole characters.
struct CellSpan {
    int row = 1;
    int first_col = 1;
    int last_col = 1;
    bool operator==(const CellSpan&) const = default;
};

// The dots of the picture a span covers, in rows of line_height_dots.
struct DotBox {
    int x_dots = 0;
    int y_dots = 0;
    int width_dots = 0;
    int height_dots = 0;
};
DotBox span_box(const CellSpan& span, int line_height_dots);

// The cells whose dots differ between two pictures over the same graphics
// and in the same screen shape, row by row from the left, each span the
// longest run of such cells; a two-byte character in either picture is
// always taken whole.
std::vector<CellSpan> changed_cells(const TextLayer& before, const TextLayer& after);

// Composes the cells of the span again from the model, graphics and text,
// into a picture composed before: the rest of the picture stays.
void compose_cells(uint32_t* pixels, const CellSpan& span, bool blink_on);
