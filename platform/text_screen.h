#pragma once
// The 80-column Shift-JIS text screen that lies over the graphics plane.
// Rows and columns count from 1, as the screens address them.

#include <cstdint>
#include <string>
#include <string_view>

constexpr int CONSOLE_COLUMNS = 80;
constexpr int CONSOLE_MAX_LINES = 25;
// An omitted argument of console_locate keeps its current value.
constexpr int KEEP = -1000;

// A colour code is one of the eight colours 0 to 7, to which these add
// reverse video and blinking.
constexpr int COLOUR_REVERSE = 8;
constexpr int COLOUR_BLINK = 16;
constexpr int COLOUR_MASK = 7;

enum class CellHalf : uint8_t { Single, Lead, Trail };

struct TextCell {
    uint8_t byte = ' ';
    uint8_t colour = 7;
    CellHalf half = CellHalf::Single;
};

struct CursorState {
    int row = 1;
    int col = 1;
    bool visible = false;
    int first_line = 0;
    int last_line = 15;
};

enum class ClearKind { TextWindow, TextAndGraphics };

// True for the bytes that begin a two-byte CP932 character.
bool sjis_is_lead(uint8_t byte);

// Selects 25 lines of 16 dots or 20 lines of 20 dots; clears the text.
void console_width(int columns, int lines);
int console_lines();
int console_line_height_dots();

void console_locate(int row = KEEP, int col = KEEP, int cursor_visible = KEEP, int first_line = KEEP,
                    int last_line = KEEP);
void console_color(int code);
int console_current_color();
// Writes at the cursor in the current colour; with line_end the cursor moves
// to column 1 of the next line, scrolling inside the text window.
void console_print(std::string_view text, bool line_end = false);
// Writes text at row, col in colour; the cursor stays after the text and the
// colour stays selected, as a locate, colour and print leave them.
void console_print_at(int row, int col, int colour, std::string_view text);
// (-1, -1) selects the whole screen.
void console_text_window(int top, int bottom);
int console_window_top();
int console_window_bottom();
void console_clear(ClearKind kind);

int console_cursor_row();
int console_cursor_col();
CursorState console_cursor();
// Character code at a cell: a two-byte character reads as its code at its
// first column and as the negative of that code at its second.
int console_char_at(int row, int col);
int console_color_at(int row, int col);
const TextCell& console_cell(int row, int col);

// Counts changes so front ends can tell when the picture must be redrawn.
uint64_t console_generation();

// Power-on state: 25 lines, all blank in colour 7, whole-screen window,
// cursor hidden at 1,1 with scan lines 0 to 15.
void text_screen_reset();
