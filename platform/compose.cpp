#include "platform/compose.h"

#include <algorithm>
#include <array>

#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {
// The text colours of the machine are full-intensity primaries, independent
// of the graphics palette.
constexpr std::array<uint32_t, 8> TEXT_COLOURS = {0x000000, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                  0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr int CELL_WIDTH_DOTS = 8;

std::array<uint32_t, 16> palette_rgb() {
    std::array<uint32_t, 16> rgb{};
    for (int i = 0; i < 16; ++i) rgb[static_cast<size_t>(i)] = gfx_grb_to_rgb(gfx_palette_value(i));
    return rgb;
}

// The graphics of a box of the picture, through the palette.
void compose_graphics(uint32_t* pixels, int x_dots, int y_dots, int width_dots, int height_dots) {
    const std::array<uint32_t, 16> rgb = palette_rgb();
    const uint8_t* dots = gfx_pixels();
    for (int y = y_dots; y < y_dots + height_dots; ++y) {
        const size_t start = static_cast<size_t>(y) * GFX_WIDTH_DOTS + static_cast<size_t>(x_dots);
        for (size_t i = start; i < start + static_cast<size_t>(width_dots); ++i) {
            pixels[i] = rgb[dots[i] & 15];
        }
    }
}

// One character laid over the graphics: where a dot of the mask is set the
// text colour shows, elsewhere the graphics stay.
struct CellPaint {
    int x_dots = 0;
    int y_dots = 0;
    int width_dots = CELL_WIDTH_DOTS;  // 8, or 16 for a two-byte character
    uint32_t colour = 0;
    const uint8_t* rows = nullptr;  // glyph rows, nullptr when the cell is hidden
    int row_bytes = 1;
    bool reverse = false;
    int cursor_from_dots = 0;  // dots of the mask the cursor inverts
    int cursor_to_dots = 0;
    int cursor_first_line = 0;
    int cursor_last_line = -1;
};

uint32_t mask_row(const CellPaint& cell, int line) {
    uint32_t bits = 0;
    if (cell.rows != nullptr && line < FONT_HEIGHT_DOTS) {
        for (int b = 0; b < cell.row_bytes; ++b) {
            bits = bits << 8 | cell.rows[line * cell.row_bytes + b];
        }
        // A glyph narrower or wider than its cells is drawn from the left.
        if (cell.row_bytes * 8 > cell.width_dots) {
            bits >>= cell.row_bytes * 8 - cell.width_dots;
        } else {
            bits <<= cell.width_dots - cell.row_bytes * 8;
        }
    }
    const uint32_t all = (1u << cell.width_dots) - 1;
    if (cell.reverse) {
        bits = ~bits & all;
    }
    if (line >= cell.cursor_first_line && line <= cell.cursor_last_line) {
        for (int dot = cell.cursor_from_dots; dot < cell.cursor_to_dots; ++dot) {
            bits ^= 1u << (cell.width_dots - 1 - dot);
        }
    }
    return bits;
}

void paint_cell(uint32_t* pixels, const CellPaint& cell, int height_dots) {
    for (int line = 0; line < height_dots; ++line) {
        uint32_t bits = mask_row(cell, line);
        if (bits == 0) {
            continue;
        }
        uint32_t* row = pixels + (cell.y_dots + line) * GFX_WIDTH_DOTS + cell.x_dots;
        for (int dot = cell.width_dots - 1; dot >= 0 && bits != 0; --dot, bits >>= 1) {
            if (bits & 1u) {
                row[dot] = cell.colour;
            }
        }
    }
}

uint16_t cell_code(int row, int col, int& width_cells) {
    const TextCell& cell = console_cell(row, col);
    width_cells = 1;
    if (cell.half == CellHalf::Lead && col < CONSOLE_COLUMNS) {
        const TextCell& trail = console_cell(row, col + 1);
        if (trail.half == CellHalf::Trail) {
            width_cells = 2;
            return static_cast<uint16_t>(cell.byte << 8 | trail.byte);
        }
    }
    return cell.byte;
}

// Columns first_col to last_col of a row, which begin and end with whole
// characters.
void compose_text_row(uint32_t* pixels, int row, bool blink_on, const CursorState& cursor, int first_col = 1,
                      int last_col = CONSOLE_COLUMNS) {
    const int height_dots = console_line_height_dots();
    const bool cursor_here = cursor.visible && blink_on && cursor.row == row;
    for (int col = first_col; col <= last_col;) {
        int width_cells = 1;
        const uint16_t code = cell_code(row, col, width_cells);
        const int colour_code = console_cell(row, col).colour;
        CellPaint paint;
        paint.x_dots = (col - 1) * CELL_WIDTH_DOTS;
        paint.y_dots = (row - 1) * height_dots;
        paint.width_dots = width_cells * CELL_WIDTH_DOTS;
        paint.colour = TEXT_COLOURS[static_cast<size_t>(colour_code & COLOUR_MASK)];
        paint.reverse = (colour_code & COLOUR_REVERSE) != 0;
        // Blinking text in its dark phase leaves its cell to the graphics.
        const bool hidden = (colour_code & COLOUR_BLINK) != 0 && !blink_on;
        if (hidden) {
            paint.reverse = false;
        } else {
            const Glyph glyph = font_glyph(code);
            paint.rows = glyph.rows;
            paint.row_bytes = glyph.width_dots / 8;
        }
        if (cursor_here && cursor.col >= col && cursor.col < col + width_cells) {
            paint.cursor_from_dots = (cursor.col - col) * CELL_WIDTH_DOTS;
            paint.cursor_to_dots = paint.cursor_from_dots + CELL_WIDTH_DOTS;
            paint.cursor_first_line = cursor.first_line;
            paint.cursor_last_line = cursor.last_line;
        }
        paint_cell(pixels, paint, height_dots);
        col += width_cells;
    }
}

const TextCell& layer_cell(const TextLayer& layer, int row, int col) {
    return layer.cells[static_cast<size_t>(row - 1) * CONSOLE_COLUMNS + static_cast<size_t>(col - 1)];
}

// The pairing rule of cell_code: a lead byte followed by its trail byte.
bool pairs_with_next(const TextLayer& layer, int row, int col) {
    return col < CONSOLE_COLUMNS && layer_cell(layer, row, col).half == CellHalf::Lead &&
           layer_cell(layer, row, col + 1).half == CellHalf::Trail;
}

bool cursor_lit_at(const TextLayer& layer, int row, int col) {
    return layer.cursor.visible && layer.blink_on && layer.cursor.row == row && layer.cursor.col == col;
}

bool text_hidden(const TextLayer& layer, const TextCell& cell) {
    return (cell.colour & COLOUR_BLINK) != 0 && !layer.blink_on;
}

// Whether the dots of one cell may differ, leaving aside the partner of a
// two-byte character.
bool cell_differs(const TextLayer& before, const TextLayer& after, int row, int col) {
    const TextCell& was = layer_cell(before, row, col);
    const TextCell& is = layer_cell(after, row, col);
    if (was.byte != is.byte || was.colour != is.colour || was.half != is.half ||
        text_hidden(before, was) != text_hidden(after, is)) {
        return true;
    }
    const bool cursor_was = cursor_lit_at(before, row, col);
    const bool cursor_is = cursor_lit_at(after, row, col);
    return cursor_was != cursor_is || (cursor_is && (before.cursor.first_line != after.cursor.first_line ||
                                                     before.cursor.last_line != after.cursor.last_line));
}
}  // namespace

void compose_picture(uint32_t* pixels, bool blink_on) {
    compose_graphics(pixels, 0, 0, GFX_WIDTH_DOTS, GFX_HEIGHT_DOTS);
    const CursorState cursor = console_cursor();
    const int lines = console_lines();
    for (int row = 1; row <= lines; ++row) {
        compose_text_row(pixels, row, blink_on, cursor);
    }
}

TextLayer text_layer_now(bool blink_on) {
    TextLayer layer;
    layer.lines = console_lines();
    layer.line_height_dots = console_line_height_dots();
    layer.blink_on = blink_on;
    layer.cursor = console_cursor();
    for (int row = 1; row <= layer.lines; ++row) {
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            layer.cells[static_cast<size_t>(row - 1) * CONSOLE_COLUMNS + static_cast<size_t>(col - 1)] =
                console_cell(row, col);
        }
    }
    return layer;
}

std::vector<CellSpan> changed_cells(const TextLayer& before, const TextLayer& after) {
    std::vector<CellSpan> spans;
    const int lines = std::min(before.lines, after.lines);
    for (int row = 1; row <= lines; ++row) {
        std::array<bool, CONSOLE_COLUMNS + 1> changed{};
        bool any = false;
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            changed[static_cast<size_t>(col)] = cell_differs(before, after, row, col);
            any = any || changed[static_cast<size_t>(col)];
        }
        if (!any) continue;
        // A changed half takes its partner along, in the old picture and
        // in the new; pairs that overlap across the two can chain.
        for (bool grew = true; grew;) {
            grew = false;
            for (int col = 1; col < CONSOLE_COLUMNS; ++col) {
                const size_t left = static_cast<size_t>(col);
                const bool paired = pairs_with_next(before, row, col) || pairs_with_next(after, row, col);
                if (paired && changed[left] != changed[left + 1]) {
                    changed[left] = changed[left + 1] = true;
                    grew = true;
                }
            }
        }
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            if (!changed[static_cast<size_t>(col)]) continue;
            CellSpan span{row, col, col};
            while (span.last_col < CONSOLE_COLUMNS && changed[static_cast<size_t>(span.last_col) + 1]) {
                ++span.last_col;
            }
            spans.push_back(span);
            col = span.last_col;
        }
    }
    return spans;
}

DotBox span_box(const CellSpan& span, int line_height_dots) {
    return DotBox{(span.first_col - 1) * CELL_WIDTH_DOTS, (span.row - 1) * line_height_dots,
                  (span.last_col - span.first_col + 1) * CELL_WIDTH_DOTS, line_height_dots};
}

void compose_cells(uint32_t* pixels, const CellSpan& span, bool blink_on) {
    const DotBox box = span_box(span, console_line_height_dots());
    compose_graphics(pixels, box.x_dots, box.y_dots, box.width_dots, box.height_dots);
    compose_text_row(pixels, span.row, blink_on, console_cursor(), span.first_col, span.last_col);
}
