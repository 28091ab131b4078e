#pragma once
// The picture of the data sheet: heading, row numbers, cells and the
// graphics grid beneath them.

#include "analysis/data_sheet_session.h"

inline constexpr int SHEET_HEADING_LINE = 3;

// Text line of a row shown with the sheet scrolled to topRow.
int sheetLine(int row, int topRow);
// Text column of a logical column's cell.
int sheetColumn(int logicalColumn);

void drawSheetGrid();
void drawSheetHeading();
void drawSheetDataLines(const SheetSession& session);
// The lines move up by one; the row now on the last data line is drawn.
void scrollSheetOneLine(const SheetSession& session);
// Row number and heading of the cursor's cell, highlighted while it is edited.
void showSheetCursorMarks(const SheetSession& session, bool editing);
void printSheetCell(const SheetSession& session);
// Lines 4 to 23 to the right of the last column in use.
void clearUnusedSheetColumns();
