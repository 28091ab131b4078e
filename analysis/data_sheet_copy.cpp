#include "analysis/data_sheet_copy.h"

#include "analysis/data_sheet_cells.h"
#include "document/model/cell_code.h"

SheetCopy makeSheetCopy(const Document& d) {
    SheetCopy copy;
    const auto rows = static_cast<std::size_t>(d.maxRows) + 1;
    copy.values.assign(rows, TableRow{});
    copy.texts.assign(rows, {});
    for (int row = 1; row <= d.rowCount && row < static_cast<int>(d.dataTable.size()); ++row) {
        copy.values[row] = d.dataTable[row];
    }
    rebuildSheetTexts(copy, d.maxRows);
    return copy;
}

void rebuildSheetTexts(SheetCopy& copy, int rowCount) {
    for (int row = 1; row <= rowCount && row < static_cast<int>(copy.values.size()); ++row) {
        for (int column = 0; column < STORAGE_COLUMNS; ++column) {
            copy.texts[row][column] = sheetCellText(copy.values[row][column]);
        }
    }
}

int lastUsedRow(const SheetCopy& copy) {
    for (int row = static_cast<int>(copy.values.size()) - 1; row >= 1; --row) {
        for (const float cell : copy.values[row]) {
            if (!isEmptyCell(cell)) return row;
        }
    }
    return 0;
}

void writeBackSheet(const SheetCopy& copy, Document& d) {
    const int rows = lastUsedRow(copy);
    resizeTable(rows, d);
    for (int row = 1; row <= rows; ++row) d.dataTable[row] = copy.values[row];
}

int usableRowCount(const Document& d) {
    int usable = 0;
    for (int row = 1; row <= d.rowCount; ++row) {
        const TableRow& cells = d.dataTable[row];
        if (isEmptyCell(cells[d.columnOrder[0]])) continue;
        for (int series = 1; series <= d.seriesCount; ++series) {
            if (!isEmptyCell(cells[d.columnOrder[series]])) {
                ++usable;
                break;
            }
        }
    }
    return usable;
}
