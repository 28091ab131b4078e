#include "graph/plot_graph_layout.h"

void sortRowsByX(const Document& d, std::vector<int16_t>& rowOrder, std::vector<int16_t>& groupSize) {
    rowOrder.clear();
    groupSize.clear();
    std::vector<int16_t> withoutX;
    std::vector<float> xs;
    for (int row = 1; row <= d.rowCount; ++row) {
        const float cell = logicalCell(row, 0, d);
        // A blank X reads as 0 once fetched; kept apart, it cannot split a
        // run of rows whose X is the number zero.
        if (isEmptyCell(cell)) {
            withoutX.push_back(static_cast<int16_t>(row));
            continue;
        }
        // Insertion: the new row passes every row whose X is not below its
        // own, so among equal X the later row comes first.
        const float x = cellFetch(cell);
        size_t at = rowOrder.size();
        while (at > 0 && xs[at - 1] >= x) --at;
        rowOrder.insert(rowOrder.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int16_t>(row));
        xs.insert(xs.begin() + static_cast<std::ptrdiff_t>(at), x);
    }
    groupSize.assign(rowOrder.size(), 0);
    for (size_t i = rowOrder.size(); i-- > 1;) {
        if (xs[i - 1] == xs[i]) groupSize[i - 1] = static_cast<int16_t>(groupSize[i] + 1);
    }
    rowOrder.insert(rowOrder.end(), withoutX.begin(), withoutX.end());
    groupSize.resize(rowOrder.size(), 0);
}
