#pragma once
// Sorting the rows of the data sheet by X (f･8) or by Y1 (SHIFT+f･8).

#include <array>
#include <cstdint>
#include <vector>

#include "document/model/document.h"

enum class SortMainKey { X, Y1 };

// Sorts rows 1 to rowCount ascending by the main key, ties broken by the
// other columns in use (Y1 before Y2 ... before X for the Y1 sort). Rows
// whose key is empty go below all rows with a key, in their previous order.
// Only the logical columns in use (0 to seriesCount) move; the cells of
// hidden columns stay in their rows.
void sortSheetRows(std::vector<TableRow>& values, int rowCount, int seriesCount,
                   const std::array<int16_t, STORAGE_COLUMNS>& columnOrder, SortMainKey mainKey);
