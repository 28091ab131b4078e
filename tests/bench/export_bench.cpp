// Writing the graph as a picture: the PNG packs and compresses the whole
// plane at the chosen scale, the vector formats replay every recorded shape
// through cairo. The graph is the full table of the plot benchmark.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "document/model/document.h"
#include "graph/plot_graph.h"
#include "platform/graphics.h"
#include "platform/picture_export.h"

namespace {

Document fullTable() {
    Document d;
    resizeTable(MAX_ROWS, d);
    d.seriesCount = MAX_SERIES;
    for (int row = 1; row <= MAX_ROWS; ++row) {
        logicalCell(row, 0, d) = cellStore(static_cast<float>(row % 200));
        for (int p = 1; p <= MAX_SERIES; ++p)
            logicalCell(row, p, d) = cellStore(static_cast<float>(row * p % 90));
    }
    d.axes[0] = Axis{0.0f, 200.0f, 1.0f, 10.0f, 0, 1};
    d.axes[1] = Axis{0.0f, 100.0f, 1.0f, 10.0f, 0, 1};
    d.graphTexts[0] = "Benchmark";
    return d;
}

void exportPicture(benchmark::State& state, PictureFormat format, const char* name) {
    PlotGraph(fullTable());
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    const PictureRequest request{format, static_cast<int>(state.range(0)), picture_current_palette()};
    for (auto _ : state) {
        const std::string error = picture_write(path, request);
        if (!error.empty()) state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(path);
}

void BM_ExportPng(benchmark::State& state) {
    exportPicture(state, PictureFormat::Png, "velna-bench-export.png");
}
BENCHMARK(BM_ExportPng)->Arg(1)->Arg(2)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_ExportSvg(benchmark::State& state) {
    exportPicture(state, PictureFormat::Svg, "velna-bench-export.svg");
}
BENCHMARK(BM_ExportSvg)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportPdf(benchmark::State& state) {
    exportPicture(state, PictureFormat::Pdf, "velna-bench-export.pdf");
}
BENCHMARK(BM_ExportPdf)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
