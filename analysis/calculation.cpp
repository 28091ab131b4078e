#include "analysis/calculation.h"

#include "analysis/fits.h"
#include "analysis/graph_presets.h"
#include "analysis/series_statistics.h"

void calculateOwed(Document& d, AppState& state) {
    CalcTrap trap(state);
    const int16_t owed = state.recalcFlags;
    if (owed & RECALC_FITS) {
        computeFits(d, trap);
    }
    if (owed & RECALC_BEST) {
        chooseBestFormulas(d);
    }
    if (owed & RECALC_STATS) {
        computeStatistics(d, trap);
    }
    if (owed & RECALC_GRAPH) {
        applyGraphPresets(d, trap);
    }
    state.recalcFlags = 0;
    state.errorFlag = 0;
}
