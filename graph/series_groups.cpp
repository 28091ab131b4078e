#include "graph/series_groups.h"

#include <algorithm>
#include <cmath>

namespace {

struct GroupSums {
    double sum = 0.0;
    double squares = 0.0;
    int count = 0;
};

GroupSums sumValues(const Document& d, const SeriesFrame& frame, int p, size_t first, size_t last) {
    const Axis& axis = d.axes[static_cast<size_t>(seriesAxis(d, p))];
    GroupSums sums;
    for (size_t i = first; i <= last; ++i) {
        const float cell = logicalCell(frame.rowOrder[i], p, d);
        if (isEmptyCell(cell)) continue;
        const std::optional<double> y = toAxisUnits(axis, cellFetch(cell));
        if (!y) continue;
        sums.sum += *y;
        sums.squares += *y * *y;
        ++sums.count;
    }
    return sums;
}

}  // namespace

std::vector<PointGroup> pointGroups(const Document& d, const SeriesFrame& frame, int p) {
    std::vector<PointGroup> groups;
    const size_t rows = std::min(frame.rowOrder.size(), frame.groupSize.size());
    for (size_t i = 0; i < rows;) {
        const size_t last =
            std::min(rows - 1, i + static_cast<size_t>(std::max<int16_t>(frame.groupSize[i], 0)));
        const size_t first = i;
        i = last + 1;
        const float xCell = logicalCell(frame.rowOrder[first], 0, d);
        if (isEmptyCell(xCell)) continue;
        const std::optional<double> x = toAxisUnits(d.axes[0], cellFetch(xCell));
        if (!x) continue;
        const GroupSums sums = sumValues(d, frame, p, first, last);
        if (sums.count == 0) continue;
        const double mean = sums.sum / sums.count;
        // Rounding can leave the variance of equal values a hair below zero.
        const double variance = sums.squares / sums.count - mean * mean;
        const double spread = sums.count == 1 ? 0.0 : std::sqrt(std::max(variance, 0.0));
        groups.push_back({*x, mean, spread, sums.count});
    }
    return groups;
}
