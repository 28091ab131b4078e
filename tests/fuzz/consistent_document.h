#pragma once
// What every screen relies on in a document that came from bytes of a file,
// whether it was read as a data file or converted from a text file.

#include <cmath>
#include <cstddef>

#include "document/model/document.h"

// The table has its rows and finite cells in storage order, and the series
// and their best formulas are in range.
inline bool consistentTable(const Document& d) {
    if (d.rowCount < 0 || d.rowCount > d.maxRows) return false;
    if (d.dataTable.size() != static_cast<std::size_t>(d.rowCount) + 1) return false;
    if (d.seriesCount < 1 || d.seriesCount > MAX_SERIES) return false;
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        if (d.columnOrder[k] != k) return false;
    }
    for (const TableRow& row : d.dataTable) {
        for (const float cell : row) {
            if (!std::isfinite(cell)) return false;
        }
    }
    for (int s = 1; s <= d.seriesCount; ++s) {
        if (d.bestFormula[s] < 1 || d.bestFormula[s] > FORMULA_COUNT) return false;
    }
    return true;
}
