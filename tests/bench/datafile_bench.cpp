#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "document/data_file_reader.h"
#include "document/data_file_writer.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "platform/files.h"
#include "platform/machine.h"

namespace {

// Drive A: on a directory of its own for the life of the benchmark.
class BenchDrive {
public:
    BenchDrive() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velna-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        files_reset();
        drives_configure("A=" + path_, path_);
    }
    ~BenchDrive() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

private:
    std::string path_;
};

// The largest document: 500 rows of X and six series, every cell a number
// of seven digits, every result set.
Document fullDocument() {
    Document d;
    resizeTable(MAX_ROWS, d);
    for (int row = 1; row <= MAX_ROWS; ++row) {
        for (int c = 0; c < STORAGE_COLUMNS; ++c)
            d.dataTable[row][c] = 1234.567f * static_cast<float>(row + c);
    }
    for (int s = 1; s <= MAX_SERIES; ++s) {
        d.pointCount[s] = MAX_ROWS;
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.coefA[k][s] = 1.0 / (3.0 * s + k);
            d.coefB[k][s] = -2.0e-7 * s * k;
            d.corrR[k][s] = 0.987654f;
        }
    }
    d.graphTexts[0] = "ベンチマーク用の表題, \"引用\"";
    return d;
}

void save(const Document& d) {
    FileHandle handle = NO_FILE;
    file_open(handle, "A:\\FULL.QD3", FileMode::Output);
    writeDataFileHeader(handle);
    writeDataFile(handle, d);
    writeDataLines(handle, d);
    file_close(handle);
}

void BM_WriteFullDocument(benchmark::State& state) {
    BenchDrive drive;
    const Document d = fullDocument();
    for (auto _ : state) save(d);
}
BENCHMARK(BM_WriteFullDocument)->Unit(benchmark::kMillisecond);

void BM_ReadFullDocument(benchmark::State& state) {
    BenchDrive drive;
    machine_reset();
    save(fullDocument());
    for (auto _ : state) {
        doc = Document();
        benchmark::DoNotOptimize(readDataFile("A:\\FULL.QD3"));
    }
    doc = Document();
    app = AppState();
}
BENCHMARK(BM_ReadFullDocument)->Unit(benchmark::kMillisecond);

}  // namespace
