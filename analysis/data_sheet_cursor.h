#pragma once
// Where the cursor of the data sheet goes on the movement keys. The sheet
// shows twenty rows; topRow + 1 is the row on its first data line.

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
