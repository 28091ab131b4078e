#include "analysis/data_sheet_sort.h"

#include <utility>

#include "document/model/cell_code.h"

namespace {

struct SortPass {
    std::vector<TableRow>& values;
    int rowCount = 0;
    int seriesCount = 0;
    const std::array<int16_t, STORAGE_COLUMNS>& columnOrder;

    void exchangeRows(int upper, int lower) {
        for (int c = 0; c <= seriesCount; ++c) {
            const auto storage = static_cast<std::size_t>(columnOrder[c]);
            std::swap(values[upper][storage], values[lower][storage]);
        }
    }

    // One stable insertion sort on one key column. A row with an empty key
    // stops where it is, and an empty key above counts as larger, which sinks
    // the empty keys without disturbing their order.
    void run(int keyColumn) {
        const auto key = static_cast<std::size_t>(columnOrder[keyColumn]);
        for (int start = 2; start <= rowCount; ++start) {
            for (int row = start; row > 1; --row) {
                const float own = values[row][key];
                const float above = values[row - 1][key];
                if (isEmptyCell(own)) break;
                if (!isEmptyCell(above) && !(cellFetch(above) > cellFetch(own))) break;
                exchangeRows(row - 1, row);
            }
        }
    }
};

}  // namespace

void sortSheetRows(std::vector<TableRow>& values, int rowCount, int seriesCount,
                   const std::array<int16_t, STORAGE_COLUMNS>& columnOrder, SortMainKey mainKey) {
    SortPass pass{values, rowCount, seriesCount, columnOrder};
    // Stable passes from the least significant key to the main one.
    if (mainKey == SortMainKey::Y1) pass.run(0);
    for (int series = seriesCount; series >= 1; --series) pass.run(series);
    if (mainKey == SortMainKey::X) pass.run(0);
}
