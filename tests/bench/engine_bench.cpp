// The calculation runs whenever the data sheet is left; on a full table it
// must stay far below what a user could notice.

#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/calculation.h"
#include "analysis/fits.h"
#include "document/model/app_state.h"
#include "document/model/document.h"

namespace {

Document fullDocument() {
    Document d;
    resizeTable(MAX_ROWS, d);
    d.seriesCount = MAX_SERIES;
    for (int row = 1; row <= MAX_ROWS; ++row) {
        const float x = 0.5f * static_cast<float>(row);
        logicalCell(row, 0, d) = cellStore(x);
        for (int p = 1; p <= MAX_SERIES; ++p) {
            const float y = static_cast<float>(p) * x + std::sin(static_cast<float>(row * p)) * 3.0f;
            logicalCell(row, p, d) = cellStore(y);
        }
    }
    return d;
}

void BM_FullCalculation(benchmark::State& state) {
    const Document original = fullDocument();
    Document d = original;
    AppState s;
    for (auto _ : state) {
        s.recalcFlags = RECALC_ALL;
        calculateOwed(d, s);
        benchmark::DoNotOptimize(d.coefA);
    }
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMicrosecond);

void BM_EvaluateFit(benchmark::State& state) {
    Document d = fullDocument();
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    double x = 0.0;
    for (auto _ : state) {
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            const std::optional<float> y = evaluateFit(3, k, x + 1.0, d, s);
            benchmark::DoNotOptimize(y);
        }
        x = x < 250.0 ? x + 0.25 : 0.0;
    }
    state.SetItemsProcessed(state.iterations() * FORMULA_COUNT);
}
BENCHMARK(BM_EvaluateFit);

}  // namespace
