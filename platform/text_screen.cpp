#include "platform/text_screen.h"

#include <algorithm>

#include "platform/graphics.h"

namespace {

constexpr uint8_t CLEAR_COLOUR = 7;
constexpr int CURSOR_LAST_SCAN_LINE = 15;

struct Screen {
    TextCell cells[CONSOLE_MAX_LINES][CONSOLE_COLUMNS];
    int lines = CONSOLE_MAX_LINES;
    int window_top = 1;
    int window_bottom = CONSOLE_MAX_LINES;
    CursorState cursor;
    // Set after column 80 was written: the cursor waits at the line end so
    // that a full last line does not scroll the screen before anything more
    // is printed.
    bool wrap_pending = false;
    int colour = CLEAR_COLOUR;
    uint64_t generation = 0;
};

Screen g_screen;

bool on_screen(int row, int col) {
    return row >= 1 && row <= g_screen.lines && col >= 1 && col <= CONSOLE_COLUMNS;
}

TextCell& cell_at(int row, int col) {
    return g_screen.cells[row - 1][col - 1];
}

void changed() {
    ++g_screen.generation;
}

void clear_line(int row) {
    for (TextCell& cell : g_screen.cells[row - 1]) cell = TextCell{' ', CLEAR_COLOUR, CellHalf::Single};
}

void blank(TextCell& cell) {
    cell.byte = ' ';
    cell.half = CellHalf::Single;
}

// Before a cell is written, the two-byte character it belongs to loses its
// other half as well: half a character would show as a wrong glyph.
void break_pair_at(int row, int col) {
    TextCell& cell = cell_at(row, col);
    if (cell.half == CellHalf::Lead && col < CONSOLE_COLUMNS) blank(cell_at(row, col + 1));
    if (cell.half == CellHalf::Trail && col > 1) blank(cell_at(row, col - 1));
    blank(cell);
}

void put(int row, int col, uint8_t byte, CellHalf half) {
    cell_at(row, col) = TextCell{byte, static_cast<uint8_t>(g_screen.colour), half};
}

void scroll_window_up() {
    for (int row = g_screen.window_top; row < g_screen.window_bottom; ++row) {
        std::copy(std::begin(g_screen.cells[row]), std::end(g_screen.cells[row]),
                  std::begin(g_screen.cells[row - 1]));
    }
    clear_line(g_screen.window_bottom);
}

// Lines outside the window never move: a cursor below the window stays on
// the last line of the screen rather than scrolling someone else's lines.
void next_line() {
    CursorState& cursor = g_screen.cursor;
    cursor.col = 1;
    g_screen.wrap_pending = false;
    if (cursor.row == g_screen.window_bottom) {
        scroll_window_up();
    } else if (cursor.row < g_screen.lines) {
        ++cursor.row;
    }
}

void write_single(uint8_t byte) {
    if (g_screen.wrap_pending) next_line();
    CursorState& cursor = g_screen.cursor;
    break_pair_at(cursor.row, cursor.col);
    put(cursor.row, cursor.col, byte, CellHalf::Single);
    if (cursor.col == CONSOLE_COLUMNS) {
        g_screen.wrap_pending = true;
    } else {
        ++cursor.col;
    }
}

void write_double(uint8_t lead, uint8_t trail) {
    if (g_screen.wrap_pending) next_line();
    CursorState& cursor = g_screen.cursor;
    if (cursor.col == CONSOLE_COLUMNS) {
        // The character would be cut by the line end; it moves down whole.
        write_single(' ');
        next_line();
    }
    break_pair_at(cursor.row, cursor.col);
    break_pair_at(cursor.row, cursor.col + 1);
    put(cursor.row, cursor.col, lead, CellHalf::Lead);
    put(cursor.row, cursor.col + 1, trail, CellHalf::Trail);
    cursor.col += 2;
    if (cursor.col > CONSOLE_COLUMNS) {
        cursor.col = CONSOLE_COLUMNS;
        g_screen.wrap_pending = true;
    }
}

void home_to_window() {
    g_screen.cursor.row = g_screen.window_top;
    g_screen.cursor.col = 1;
    g_screen.wrap_pending = false;
}

void clear_window() {
    for (int row = g_screen.window_top; row <= g_screen.window_bottom; ++row) clear_line(row);
    home_to_window();
}

}  // namespace

bool sjis_is_lead(uint8_t byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

void console_width(int /*columns*/, int lines) {
    g_screen.lines = lines == 20 ? 20 : CONSOLE_MAX_LINES;
    for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) clear_line(row);
    g_screen.window_top = 1;
    g_screen.window_bottom = g_screen.lines;
    home_to_window();
    changed();
}

int console_lines() {
    return g_screen.lines;
}

int console_line_height_dots() {
    return g_screen.lines == 20 ? 20 : 16;
}

void console_locate(int row, int col, int cursor_visible, int first_line, int last_line) {
    CursorState& cursor = g_screen.cursor;
    if (row != KEEP) cursor.row = std::clamp(row, 1, g_screen.lines);
    if (col != KEEP) cursor.col = std::clamp(col, 1, CONSOLE_COLUMNS);
    if (cursor_visible != KEEP) cursor.visible = cursor_visible != 0;
    if (first_line != KEEP) cursor.first_line = std::clamp(first_line, 0, CURSOR_LAST_SCAN_LINE);
    if (last_line != KEEP) cursor.last_line = std::clamp(last_line, 0, CURSOR_LAST_SCAN_LINE);
    // Showing or hiding the cursor in place must not take back a wrap that is
    // due, or the next character would land on column 80 again.
    if (row != KEEP || col != KEEP) g_screen.wrap_pending = false;
    changed();
}

void console_color(int code) {
    g_screen.colour = code & 31;
}

int console_current_color() {
    return g_screen.colour;
}

void console_print(std::string_view text, bool line_end) {
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t byte = static_cast<uint8_t>(text[i]);
        if (!sjis_is_lead(byte)) {
            write_single(byte);
        } else if (i + 1 < text.size()) {
            write_double(byte, static_cast<uint8_t>(text[i + 1]));
            ++i;
        } else {
            // A lead byte without its trail is no character at all.
            write_single(' ');
        }
    }
    if (line_end) next_line();
    changed();
}

void console_print_at(int row, int col, int colour, std::string_view text) {
    console_locate(row, col);
    console_color(colour);
    console_print(text);
}

void console_text_window(int top, int bottom) {
    if (top == -1 && bottom == -1) {
        top = 1;
        bottom = g_screen.lines;
    }
    g_screen.window_top = std::clamp(top, 1, g_screen.lines);
    g_screen.window_bottom = std::clamp(bottom, g_screen.window_top, g_screen.lines);
    home_to_window();
    changed();
}

int console_window_top() {
    return g_screen.window_top;
}

int console_window_bottom() {
    return g_screen.window_bottom;
}

void console_clear(ClearKind kind) {
    clear_window();
    if (kind == ClearKind::TextAndGraphics) gfx_clear_all();
    changed();
}

int console_cursor_row() {
    return g_screen.cursor.row;
}

int console_cursor_col() {
    return g_screen.cursor.col;
}

CursorState console_cursor() {
    return g_screen.cursor;
}

int console_char_at(int row, int col) {
    if (!on_screen(row, col)) return ' ';
    const TextCell& cell = cell_at(row, col);
    if (cell.half == CellHalf::Lead) return cell.byte << 8 | cell_at(row, col + 1).byte;
    if (cell.half == CellHalf::Trail) return -(cell_at(row, col - 1).byte << 8 | cell.byte);
    return cell.byte;
}

int console_color_at(int row, int col) {
    return console_cell(row, col).colour;
}

// Outside the screen reads as a blank cell, so callers that look one column
// past an edge need no check of their own.
const TextCell& console_cell(int row, int col) {
    static const TextCell outside{' ', CLEAR_COLOUR, CellHalf::Single};
    return on_screen(row, col) ? cell_at(row, col) : outside;
}

uint64_t console_generation() {
    return g_screen.generation;
}

void text_screen_reset() {
    uint64_t generation = g_screen.generation;
    g_screen = Screen{};
    for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) clear_line(row);
    g_screen.generation = generation + 1;
}
