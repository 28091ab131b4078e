#include "analysis/series_fits.h"

#include <algorithm>
#include <cmath>

#include "analysis/fit_sums.h"
#include "analysis/line_fit.h"
#include "analysis/quadratic_fit.h"

namespace {

// The sums of every fit of one series; which rows each fit takes follows
// from the logarithms it needs.
struct SeriesSums {
    QuadraticSums linearAndQuadratic;  // every row with X and Y
    LineSums exponential;              // y > 0: (x, ln y)
    LineSums logarithmic;              // x > 0: (ln x, y)
    LineSums power;                    // x > 0 and y > 0: (ln x, ln y)

    const LineSums& line(int k) const {
        switch (k) {
            case 1:
                return linearAndQuadratic.line;
            case 2:
                return exponential;
            case 3:
                return logarithmic;
            default:
                return power;
        }
    }
};

SeriesSums sumSeries(const Document& d, int p) {
    SeriesSums s;
    const int rows = std::min<int>(d.rowCount, static_cast<int>(d.dataTable.size()) - 1);
    for (int row = 1; row <= rows; ++row) {
        const float xCell = logicalCell(row, 0, d);
        const float yCell = logicalCell(row, p, d);
        if (isEmptyCell(xCell) || isEmptyCell(yCell)) {
            continue;
        }
        const float x = cellFetch(xCell);
        const float y = cellFetch(yCell);
        const float lnX = x > 0 ? static_cast<float>(std::log(static_cast<double>(x))) : 0.0f;
        const float lnY = y > 0 ? static_cast<float>(std::log(static_cast<double>(y))) : 0.0f;
        s.linearAndQuadratic.add(x, y);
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

void fitSeries(Document& d, int p, CalcTrap& trap) {
    const SeriesSums s = sumSeries(d, p);
    const int n = s.linearAndQuadratic.line.n;
    d.pointCount[p] = static_cast<int16_t>(n);
    for (int k = 1; k <= 4; ++k) {
        if (s.line(k).n == 0) {
            d.fitStatus[k][p] = -1;
        }
    }
    if (n == 0) {
        d.fitStatus[5][p] = -1;
        return;  // a series without points keeps its old results
    }
    for (int k = 1; k <= 4; ++k) {
        const LineSums& sums = s.line(k);
        const bool computed =
            fitLine(sums, d.fitStatus[k][p], d.coefA[k][p], d.coefB[k][p], d.corrR[k][p], trap);
        if (!computed) {
            d.fitStatus[k][p] = -1;
        }
    }
    const bool computed = fitQuadratic(d, p, s.linearAndQuadratic, trap);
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
