#include "analysis/data_sheet_sort.h"

#include <gtest/gtest.h>

#include <vector>

#include "document/model/cell_code.h"

namespace {

constexpr float E = EMPTY_CELL;

std::array<int16_t, STORAGE_COLUMNS> identity() {
    return {0, 1, 2, 3, 4, 5, 6};
}

// Rows 1.. of (storage column 0, 1, 2) cells; row 0 stays empty.
std::vector<TableRow> sheet(const std::vector<std::array<float, 3>>& rows) {
    std::vector<TableRow> values(rows.size() + 1, TableRow{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t c = 0; c < 3; ++c) values[i + 1][c] = rows[i][c];
    }
    return values;
}

std::vector<std::array<float, 3>> firstColumns(const std::vector<TableRow>& values) {
    std::vector<std::array<float, 3>> rows;
    for (std::size_t i = 1; i < values.size(); ++i)
        rows.push_back({values[i][0], values[i][1], values[i][2]});
    return rows;
}

TEST(SortSheetRows, XSortPutsEmptyKeysLastAndYSortKeepsAnAscendingY1) {
    const auto rows = sheet({{3, 5, E}, {E, 7, E}, {1, 9, E}});
    auto byX = rows;
    sortSheetRows(byX, 3, 1, identity(), SortMainKey::X);
    EXPECT_EQ(firstColumns(byX), firstColumns(sheet({{1, 9, E}, {3, 5, E}, {E, 7, E}})));
    auto byY = rows;
    sortSheetRows(byY, 3, 1, identity(), SortMainKey::Y1);
    EXPECT_EQ(firstColumns(byY), firstColumns(rows));
}

TEST(SortSheetRows, TiesAreBrokenByTheOtherColumnsAndZeroIsANumber) {
    // X ties are ordered by Y1, then Y2; ZERO_CODE sorts as 0, below 1.
    auto values = sheet({{2, 1, 9}, {1, 5, E}, {2, 1, 3}, {ZERO_CODE, 4, 4}, {2, E, 1}});
    sortSheetRows(values, 5, 2, identity(), SortMainKey::X);
    EXPECT_EQ(firstColumns(values),
              firstColumns(sheet({{ZERO_CODE, 4, 4}, {1, 5, E}, {2, 1, 3}, {2, 1, 9}, {2, E, 1}})));
}

TEST(SortSheetRows, FollowsColumnOrderAndLeavesHiddenColumnsInPlace) {
    // X is storage column 2; Y1 is storage column 0; column 1 is hidden.
    const std::array<int16_t, STORAGE_COLUMNS> order = {2, 0, 1, 3, 4, 5, 6};
    auto values = sheet({{10, 100, 3}, {20, 200, 1}, {30, 300, 2}});
    sortSheetRows(values, 3, 1, order, SortMainKey::X);
    EXPECT_EQ(firstColumns(values), firstColumns(sheet({{20, 100, 1}, {30, 200, 2}, {10, 300, 3}})));
}

TEST(SortSheetRows, RowsPastTheCountAreNotTouched) {
    auto values = sheet({{3, 1, E}, {2, 1, E}, {1, 1, E}});
    sortSheetRows(values, 2, 1, identity(), SortMainKey::X);
    EXPECT_EQ(firstColumns(values), firstColumns(sheet({{2, 1, E}, {3, 1, E}, {1, 1, E}})));
}

}  // namespace
