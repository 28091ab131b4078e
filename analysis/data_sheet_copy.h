#pragma once
// The working copy the data sheet edits. The data table changes only when
// the sheet is left, so leaving the program from the sheet keeps the table
// as it was.

#include <array>
#include <string>
#include <vector>

#include "document/model/document.h"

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
