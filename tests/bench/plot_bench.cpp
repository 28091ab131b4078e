// The graph is drawn in one pass whenever the user asks for it; the layout
// sorts the rows by inserting each one, which is quadratic in the rows, and
// the axes may ask for the most ticks and grid lines the settings allow.

#include <benchmark/benchmark.h>

#include "document/model/document.h"
#include "graph/plot_graph.h"
#include "graph/plot_graph_layout.h"

namespace {

// A full table whose X runs downwards, the worst order for the insertion.
Document fullDescendingTable() {
    Document d;
    resizeTable(MAX_ROWS, d);
    d.seriesCount = MAX_SERIES;
    for (int row = 1; row <= MAX_ROWS; ++row) {
        logicalCell(row, 0, d) = cellStore(static_cast<float>(MAX_ROWS - row));
        for (int p = 1; p <= MAX_SERIES; ++p) logicalCell(row, p, d) = cellStore(static_cast<float>(row * p));
    }
    d.axes[0] = Axis{0.0f, 200.0f, 1.0f, 10.0f, 0, 1};
    d.axes[1] = Axis{-38.0f, 38.0f, 0.1f, 1.0f, -1, 1};
    d.axes[2] = d.axes[1];
    d.seriesStyle[1].yAxis = 2;
    d.graphTexts[2] = "Left axis name";
    d.graphTexts[3] = "Right axis name";
    return d;
}

void BM_PlotLayout(benchmark::State& state) {
    const Document d = fullDescendingTable();
    for (auto _ : state) {
        PlotLayout layout = computePlotLayout(d);
        benchmark::DoNotOptimize(layout.rowOrder.data());
    }
}
BENCHMARK(BM_PlotLayout)->Unit(benchmark::kMicrosecond);

void BM_PlotGraphFrameAndAxes(benchmark::State& state) {
    const Document d = fullDescendingTable();
    for (auto _ : state) PlotGraph(d);
}
BENCHMARK(BM_PlotGraphFrameAndAxes)->Unit(benchmark::kMillisecond);

}  // namespace
