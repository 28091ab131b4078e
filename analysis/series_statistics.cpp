#include "analysis/series_statistics.h"

#include <algorithm>
#include <cmath>

#include "analysis/fit_sums.h"

namespace {

void widen(float& low, float& high, float value) {
    low = std::min(low, value);
    high = std::max(high, value);
}

void seriesStatistics(Document& d, int p, CalcTrap& trap) {
    SeriesStats& stats = d.seriesStats[p];
    float minY = STATS_HUGE, maxY = -STATS_HUGE, minX = STATS_HUGE, maxX = -STATS_HUGE;
    int m = 0;
    double sumY = 0.0;
    double sumYY = 0.0;
    DistinctValues ys;
    const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
    for (int row = 1; row <= rows; ++row) {
        const float yCell = logicalCell(row, p, d);
        if (isEmptyCell(yCell)) {
            continue;
        }
        ++m;
        const float y = cellFetch(yCell);
        ys.add(y);
        sumY += y;
        sumYY += static_cast<double>(y) * y;
        widen(minY, maxY, y);
        const float xCell = logicalCell(row, 0, d);
        if (!isEmptyCell(xCell)) {
            widen(minX, maxX, cellFetch(xCell));
        }
    }
    trap.assign(stats.meanY, sumY / m);
    // Equal values have no spread, whatever the rounded sums say; a variance
    // that rounding pushed below zero is none either.
    const double variance = (sumYY - (sumY / m) * sumY) / m;
    stats.sdY = ys.count() > 1 && variance > 0.0 ? static_cast<float>(std::sqrt(variance)) : 0.0f;
    stats.minY = minY;
    stats.maxY = maxY;
    stats.minX = minX;
    stats.maxX = maxX;
}

}  // namespace

void computeStatistics(Document& d, CalcTrap& trap) {
    SeriesStats& all = d.seriesStats[0];
    all.minY = STATS_HUGE;
    all.maxY = -STATS_HUGE;
    all.minX = STATS_HUGE;
    all.maxX = -STATS_HUGE;
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        if (d.pointCount[p] <= 0) {
            continue;
        }
        seriesStatistics(d, p, trap);
        const SeriesStats& s = d.seriesStats[p];
        widen(all.minY, all.maxY, s.minY);
        widen(all.minY, all.maxY, s.maxY);
        widen(all.minX, all.maxX, s.minX);
        widen(all.minX, all.maxX, s.maxX);
    }
}
