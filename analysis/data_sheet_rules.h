#pragma once
// The rules of the data sheet apart from its screen, so that a table test
// reaches them: what a cell shows and how a typed text becomes a cell, the
// working copy the sheet edits, where the cursor goes on the movement keys,
// what the keys that end an edit ask for, and the sort.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"
#include "platform/keyboard.h"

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

// The working copy the sheet edits. The data table changes only when the
// sheet is left, so leaving the program from the sheet keeps the table as it
// was.
struct SheetCopy {
    // Rows 0 to maxRows by storage column; rows past the table are empty.
    std::vector<TableRow> values;
    // What each cell shows, 11 bytes, by storage column like the values.
    std::vector<std::array<std::string, STORAGE_COLUMNS>> texts;
};

// The copy of rows 1 to rowCount of d with every cell's text.
SheetCopy makeSheetCopy(const Document& d);

// Rebuilds the text of every cell of rows 1 to rowCount from its value.
void rebuildSheetTexts(SheetCopy& copy, int rowCount);

// The highest row with any cell that is not empty, or 0.
int lastUsedRow(const SheetCopy& copy);

// The table of d re-created from the copy without its trailing empty rows.
void writeBackSheet(const SheetCopy& copy, Document& d);

// Rows of d's table with an X and at least one Y of the series in use: the
// rows a calculation can use.
int usableRowCount(const Document& d);

// The sheet shows twenty rows; topRow + 1 is the row on its first data line.
inline constexpr int SHEET_DATA_LINES = 20;

struct SheetCursor {
    int col = 0;  // logical column, 0 = X
    int row = 1;
    int topRow = 0;

    bool operator==(const SheetCursor&) const = default;
};

enum class SheetRedraw {
    None,
    DataLines,  // all twenty data lines
    ScrollOne,  // the lines move up by one and the new last row is drawn
};

struct SheetMove {
    SheetCursor cursor;
    SheetRedraw redraw = SheetRedraw::None;
    bool beep = false;
};

enum class SheetMoveKey { Left, Up, Down, Next, RollDown, RollUp };

// The move of one key from cursor, with lastCol = seriesCount and
// maxRows the last row the sheet may reach.
SheetMove moveSheetCursor(SheetCursor cursor, SheetMoveKey key, int lastCol, int maxRows);

// The keys that end the edit of a cell.
enum class SheetKey {
    Other,  // ignored: the same cell is edited again
    New,    // f･1 and SHIFT+f･1, mode 1 or 11
    FileName,
    Items,
    LeaveFor,  // f･3 to f･7 and SHIFT+f･5 to SHIFT+f･7, to mode
    SortByX,
    SortByY1,
    Print,
    Move,  // the cursor keys, Enter, TAB, ROLL DOWN and ROLL UP
    Escape,
    Paste,
    Copy,
};

struct SheetCommand {
    SheetKey key = SheetKey::Other;
    int16_t mode = 0;                        // the mode it leaves for
    int16_t saveMode = 0;                    // New: the mode that saves first
    SheetMoveKey move = SheetMoveKey::Next;  // Enter, right and TAB are Next
};

SheetCommand sheetCommandOf(const Key& key);

// Sorting by X (f･8) or by Y1 (SHIFT+f･8).
enum class SortMainKey { X, Y1 };

// Sorts rows 1 to rowCount ascending by the main key, ties broken by the
// other columns in use (Y1 before Y2 ... before X for the Y1 sort). Rows
// whose key is empty go below all rows with a key, in their previous order.
// Only the logical columns in use (0 to seriesCount) move; the cells of
// hidden columns stay in their rows.
void sortSheetRows(std::vector<TableRow>& values, int rowCount, int seriesCount,
                   const std::array<int16_t, STORAGE_COLUMNS>& columnOrder, SortMainKey mainKey);
