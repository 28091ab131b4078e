// Writes the sample documents that ship with the program: a calibration
// line, an exponential decay measured three times at every time with error
// bars, and a power law on logarithmic axes. Each is a new document filled
// with its table and texts, calculated as the data sheet would, and given
// the graph settings a user would choose for it.
//
//   velna_make_samples OUTDIR
//
// The numbers come from fixed formulas with a fixed pseudo-random scatter,
// so the files are the same on every run.

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "document/model/app_state.h"
#include "document/model/document.h"
#include "tools/document_file.h"

namespace {

// A scatter of about ±spread, the same on every run.
class Scatter {
public:
    double next(double spread) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53);
        return (2.0 * unit - 1.0) * spread;
    }

private:
    uint64_t state_ = 0x5eed;
};

struct Row {
    double x = 0.0;
    double y = 0.0;
};

// Three significant digits, as a person writes a reading down.
float reading(double value) {
    if (value == 0.0) return 0.0f;
    const double scale = std::pow(10.0, 2 - std::floor(std::log10(std::fabs(value))));
    return static_cast<float>(std::round(value * scale) / scale);
}

void fillTable(const std::vector<Row>& rows) {
    doc.seriesCount = 1;
    resizeTable(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        logicalCell(static_cast<int>(i) + 1, 0) = cellStore(reading(rows[i].x));
        logicalCell(static_cast<int>(i) + 1, 1) = cellStore(reading(rows[i].y));
    }
}

void calculate() {
    app.recalcFlags = RECALC_ALL;
    calculateOwed(doc, app);
}

std::vector<Row> calibrationRows(Scatter& scatter) {
    std::vector<Row> rows;
    for (double conc : {0.0, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 20.0}) {
        rows.push_back({conc, 0.012 + 0.0483 * conc + scatter.next(0.006)});
    }
    return rows;
}

std::vector<Row> decayRows(Scatter& scatter) {
    std::vector<Row> rows;
    for (int minutes = 0; minutes <= 40; minutes += 5) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            const double level = 100.0 * std::exp(-0.07 * minutes);
            rows.push_back({static_cast<double>(minutes), level * (1.0 + scatter.next(0.06))});
        }
    }
    return rows;
}

std::vector<Row> powerLawRows(Scatter& scatter) {
    std::vector<Row> rows;
    for (int step = 0; step <= 12; ++step) {
        const double x = std::pow(10.0, step / 4.0);
        rows.push_back({x, 3.2 * std::pow(x, 1.5) * (1.0 + scatter.next(0.08))});
    }
    return rows;
}

// Both axes logarithmic over whole decades: 1 to 1000 and 1 to 10^6.
void decadeAxes() {
    doc.axes[0] = Axis{0.0f, 3.0f, 0.5f, 1.0f, -1, 2};
    doc.axes[1] = Axis{0.0f, 6.0f, 1.0f, 1.0f, -1, 2};
    doc.axes[2] = doc.axes[1];
}

// A sample as a user would make it: the table, the two item names, the
// graph's title and axis texts, the comments, the marker and any other
// setting chosen for its graph.
struct Sample {
    const char* fileName = "";
    std::vector<Row> (*rows)(Scatter&) = nullptr;
    const char* xName = "";
    const char* yName = "";
    const char* title = "";
    const char* xText = "";
    const char* yText = "";
    std::vector<const char*> comments;
    int16_t marker = 0;
    void (*settings)() = nullptr;
};

const std::vector<Sample> SAMPLES = {
    {"CALIB.QD3",
     calibrationRows,
     "濃度",
     "吸光度",
     "検量線",
     "濃度 (mg/L)",
     "吸光度",
     {"波長 540 nm"},
     2,  // ●
     nullptr},
    {"DECAY.QD3",
     decayRows,
     "時間",
     "濃度",
     "一次反応の減衰",
     "時間 (min)",
     "濃度 (%)",
     {"3 回測定の平均", "誤差棒: 標準偏差"},
     15,  // ● with an error bar: one marker per time, at the mean
     nullptr},
    {"POWER.QD3",
     powerLawRows,
     "半径 r",
     "周期 T",
     "べき乗則 T = a r^1.5^",
     "軌道半径 r",
     "公転周期 T",
     {},
     7,  // □
     decadeAxes},
};

void make(const Sample& sample) {
    newDocument(false);
    Scatter scatter;
    fillTable(sample.rows(scatter));
    logicalName(0) = sample.xName;
    logicalName(1) = sample.yName;
    doc.graphTexts[0] = sample.title;
    doc.graphTexts[1] = sample.xText;
    doc.graphTexts[2] = sample.yText;
    for (size_t i = 0; i < sample.comments.size(); ++i) doc.comments[i] = sample.comments[i];
    calculate();
    doc.seriesStyle[1].marker = sample.marker;
    if (sample.settings != nullptr) sample.settings();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velna_make_samples OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    for (const Sample& sample : SAMPLES) {
        make(sample);
        if (!writeDocumentFile(dir + "/" + sample.fileName)) {
            std::cerr << "velna_make_samples: cannot write " << dir << "/" << sample.fileName << "\n";
            return 1;
        }
    }
    return 0;
}
