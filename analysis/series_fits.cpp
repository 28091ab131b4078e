#include "analysis/series_fits.h"

#include <algorithm>
#include <cmath>

#include "analysis/line_fit.h"
#include "analysis/quadratic_fit.h"

const FitPoints& SeriesPoints::of(int k) const {
    switch (k) {
        case 2:
            return exponential;
        case 3:
            return logarithmic;
        case 4:
            return power;
        default:
            return linear;
    }
}

SeriesPoints seriesPoints(const Document& d, int p) {
    SeriesPoints s;
    const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
    for (int row = 1; row <= rows; ++row) {
        const float xCell = logicalCell(row, 0, d);
        const float yCell = logicalCell(row, p, d);
        if (isEmptyCell(xCell) || isEmptyCell(yCell)) {
            continue;
        }
        const double x = cellFetch(xCell);
        const double y = cellFetch(yCell);
        const double lnX = x > 0 ? std::log(x) : 0.0;
        const double lnY = y > 0 ? std::log(y) : 0.0;
        s.linear.add(x, y);
        if (y > 0) {
            s.exponential.add(x, lnY);
        }
        if (x > 0) {
            s.logarithmic.add(lnX, y);
        }
        if (x > 0 && y > 0) {
            s.power.add(lnX, lnY);
        }
    }
    return s;
}

namespace {

void fitSeries(Document& d, int p, CalcTrap& trap) {
    const SeriesPoints s = seriesPoints(d, p);
    const int n = s.linear.count();
    d.pointCount[p] = static_cast<int16_t>(n);
    for (int k = 1; k <= 4; ++k) {
        if (s.of(k).count() == 0) {
            d.fitStatus[k][p] = -1;
        }
    }
    if (n == 0) {
        d.fitStatus[5][p] = -1;
        return;  // a series without points keeps its old results
    }
    for (int k = 1; k <= 4; ++k) {
        const bool computed =
            fitLine(s.of(k).sums(), d.fitStatus[k][p], d.coefA[k][p], d.coefB[k][p], d.corrR[k][p], trap);
        if (!computed) {
            d.fitStatus[k][p] = -1;
        }
    }
    const bool computed = fitQuadratic(d, p, s.linear, trap);
    if (!computed) {
        d.fitStatus[5][p] = -1;
    }
}

}  // namespace

void computeFits(Document& d, CalcTrap& trap) {
    for (int p = 1; p <= MAX_SERIES; ++p) {
        d.pointCount[p] = 0;
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.fitStatus[k][p] = 0;
        }
    }
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        fitSeries(d, p, trap);
    }
}
