#include "analysis/data_sheet_cursor.h"

#include <algorithm>

namespace {

bool onFirstLine(const SheetCursor& c) {
    return c.row - c.topRow == 1;
}

bool onLastLine(const SheetCursor& c) {
    return c.row - c.topRow == SHEET_DATA_LINES;
}

SheetMove left(SheetCursor c, int lastCol) {
    if (c.col > 0) {
        --c.col;
        return {c};
    }
    if (c.row == 1) return {c, SheetRedraw::None, true};
    const bool first = onFirstLine(c);
    c.col = lastCol;
    --c.row;
    if (!first) return {c};
    --c.topRow;
    return {c, SheetRedraw::DataLines};
}

SheetMove up(SheetCursor c) {
    if (c.row <= 1) return {c};
    const bool first = onFirstLine(c);
    --c.row;
    if (!first) return {c};
    --c.topRow;
    return {c, SheetRedraw::DataLines};
}

SheetMove down(SheetCursor c, int maxRows) {
    if (c.row >= maxRows) return {c, SheetRedraw::None, true};
    const bool last = onLastLine(c);
    ++c.row;
    if (!last) return {c};
    ++c.topRow;
    return {c, SheetRedraw::ScrollOne};
}

SheetMove next(SheetCursor c, int lastCol, int maxRows) {
    if (c.col < lastCol) {
        ++c.col;
        return {c};
    }
    if (c.row >= maxRows) return {c, SheetRedraw::None, true};
    c.col = 0;
    return down(c, maxRows);
}

// A page of twenty rows; at the first or last page the cursor goes to the
// first or last row instead.
SheetMove rollDown(SheetCursor c) {
    if (c.row <= 1) return {c};
    if (c.topRow == 0) {
        c.row = 1;
        return {c};
    }
    const int top = std::max(0, c.topRow - SHEET_DATA_LINES);
    c.row -= c.topRow - top;
    c.topRow = top;
    return {c, SheetRedraw::DataLines};
}

SheetMove rollUp(SheetCursor c, int maxRows) {
    if (c.row >= maxRows) return {c};
    const int lastTop = maxRows - SHEET_DATA_LINES;
    if (c.topRow == lastTop) {
        c.row = maxRows;
        return {c};
    }
    const int top = std::min(lastTop, c.topRow + SHEET_DATA_LINES);
    c.row += top - c.topRow;
    c.topRow = top;
    return {c, SheetRedraw::DataLines};
}

}  // namespace

SheetMove moveSheetCursor(SheetCursor cursor, SheetMoveKey key, int lastCol, int maxRows) {
    switch (key) {
        case SheetMoveKey::Left:
            return left(cursor, lastCol);
        case SheetMoveKey::Up:
            return up(cursor);
        case SheetMoveKey::Down:
            return down(cursor, maxRows);
        case SheetMoveKey::Next:
            return next(cursor, lastCol, maxRows);
        case SheetMoveKey::RollDown:
            return rollDown(cursor);
        case SheetMoveKey::RollUp:
            return rollUp(cursor, maxRows);
    }
    return {cursor};
}
