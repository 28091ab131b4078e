#include "analysis/best_formula.h"

#include <cmath>

void chooseBestFormulas(Document& d) {
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        // The line is the default even when it cannot be computed, but then
        // any computable fit replaces it.
        float best = d.fitStatus[1][p] == 0 ? std::fabs(d.corrR[1][p]) : -1.0f;
        d.bestFormula[p] = 1;
        for (int k = 2; k <= FORMULA_COUNT; ++k) {
            if (d.fitStatus[k][p] == 0 && std::fabs(d.corrR[k][p]) > best) {
                best = std::fabs(d.corrR[k][p]);
                d.bestFormula[p] = static_cast<int16_t>(k);
            }
        }
    }
}
