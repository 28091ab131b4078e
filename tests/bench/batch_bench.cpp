// The batch job as `velna --export=g.png --scale=1 TABLE` runs it, whole and
// in process: each iteration reads and converts the table, calculates the
// fits, draws the graph, encodes the PNG and writes it, with nothing kept
// from the iteration before. The table is a text file of X and six series,
// the same that bench/compare-peers.sh gives gnuplot.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "shell/batch_export.h"

namespace {

// A scratch directory that is drive A:, the temporary directory and the
// home for the life of the benchmark, so the job touches nothing else.
class BatchScratch {
public:
    BatchScratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velna-batch-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        for (const char* variable : {"TEMP", "TMP", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                     "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
            setenv(variable, path_.c_str(), 1);
        }
        unsetenv("VELNA");
        files_reset();
        drives_configure("A=" + path_, path_);
    }
    ~BatchScratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

BatchScratch& scratch() {
    static BatchScratch instance;
    return instance;
}

// Rising lines with a fixed ripple standing in for noise.
std::string writeTable(int rows) {
    const std::string path = scratch().file("table" + std::to_string(rows) + ".txt");
    std::ofstream out(path);
    out << "X\tY1\tY2\tY3\tY4\tY5\tY6\n";
    for (int i = 1; i <= rows; ++i) {
        const double x = i * 50.0 / rows;
        char line[256] = {};
        int used = std::snprintf(line, sizeof line, "%g", x);
        for (int s = 1; s <= 6; ++s) {
            const double y = s * 2 + s * 0.3 * x + std::sin(i * 7.0 + s) * 0.5 * s;
            used += std::snprintf(line + used, sizeof line - static_cast<size_t>(used), "\t%.4f", y);
        }
        out << line << '\n';
    }
    return path;
}

void BM_BatchExportPng(benchmark::State& state) {
    const std::string table = writeTable(static_cast<int>(state.range(0)));
    const std::optional<ExportOptions> options =
        exportOptionsOf({"--export=" + scratch().file("g.png"), "--scale=1", table});
    for (auto _ : state) {
        if (runExport(*options) != 0) {
            state.SkipWithError("the export failed");
            break;
        }
    }
}
BENCHMARK(BM_BatchExportPng)->Arg(500)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
