#include "analysis/series_statistics.h"

#include <algorithm>
#include <cmath>

#include "analysis/fits.h"

namespace {

void widen(float& low, float& high, float value) {
    low = std::min(low, value);
    high = std::max(high, value);
}

void seriesStatistics(Document& d, int p, CalcTrap& trap) {
    SeriesStats& stats = d.seriesStats[p];
    float minY = STATS_HUGE, maxY = -STATS_HUGE, minX = STATS_HUGE, maxX = -STATS_HUGE;
    const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
    for (int row = 1; row <= rows; ++row) {
        const float yCell = logicalCell(row, p, d);
        if (isEmptyCell(yCell)) {
            continue;
        }
        widen(minY, maxY, cellFetch(yCell));
        const float xCell = logicalCell(row, 0, d);
        if (!isEmptyCell(xCell)) {
            widen(minX, maxX, cellFetch(xCell));
        }
    }
    const YSpread spread = ySpread(d, p);
    trap.assign(stats.meanY, spread.mean);
    stats.sdY = static_cast<float>(spread.populationSd);
    stats.minY = minY;
    stats.maxY = maxY;
    stats.minX = minX;
    stats.maxX = maxX;
}

}  // namespace

YSpread ySpread(const Document& d, int p) {
    FitPoints ys;
    const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
    for (int row = 1; row <= rows; ++row) {
        const float yCell = logicalCell(row, p, d);
        if (!isEmptyCell(yCell)) {
            ys.add(cellFetch(yCell), 0.0);
        }
    }
    YSpread out;
    out.count = ys.count();
    if (out.count == 0) {
        return out;
    }
    // Deviations from the mean rather than the sum of squares: Y far from
    // zero would otherwise leave only the rounding of the squares.
    const LineSums sums = ys.sums();
    out.mean = sums.meanU;
    // Equal values have no spread, whatever the rounded deviations say.
    if (sums.us.count() > 1) {
        out.populationSd = std::sqrt(sums.suu / out.count);
        if (out.count > 1) {
            out.sampleSd = std::sqrt(sums.suu / (out.count - 1));
        }
    }
    return out;
}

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
