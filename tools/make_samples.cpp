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

void calibration() {
    newDocument(false);
    Scatter scatter;
    std::vector<Row> rows;
    for (double conc : {0.0, 0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 20.0}) {
        rows.push_back({conc, 0.012 + 0.0483 * conc + scatter.next(0.006)});
    }
    fillTable(rows);
    logicalName(0) = "濃度";
    logicalName(1) = "吸光度";
    doc.graphTexts[0] = "検量線";
    doc.graphTexts[1] = "濃度 (mg/L)";
    doc.graphTexts[2] = "吸光度";
    doc.comments[0] = "波長 540 nm";
    calculate();
    doc.seriesStyle[1].marker = 2;  // ●
}

void decay() {
    newDocument(false);
    Scatter scatter;
    std::vector<Row> rows;
    for (int minutes = 0; minutes <= 40; minutes += 5) {
        for (int repeat = 0; repeat < 3; ++repeat) {
            const double level = 100.0 * std::exp(-0.07 * minutes);
            rows.push_back({static_cast<double>(minutes), level * (1.0 + scatter.next(0.06))});
        }
    }
    fillTable(rows);
    logicalName(0) = "時間";
    logicalName(1) = "濃度";
    doc.graphTexts[0] = "一次反応の減衰";
    doc.graphTexts[1] = "時間 (min)";
    doc.graphTexts[2] = "濃度 (%)";
    doc.comments[0] = "3 回測定の平均";
    doc.comments[1] = "誤差棒: 標準偏差";
    calculate();
    doc.seriesStyle[1].marker = 15;  // ● with an error bar: one marker per time, at the mean
}

void powerLaw() {
    newDocument(false);
    Scatter scatter;
    std::vector<Row> rows;
    for (int step = 0; step <= 12; ++step) {
        const double x = std::pow(10.0, step / 4.0);
        rows.push_back({x, 3.2 * std::pow(x, 1.5) * (1.0 + scatter.next(0.08))});
    }
    fillTable(rows);
    logicalName(0) = "半径 r";
    logicalName(1) = "周期 T";
    doc.graphTexts[0] = "べき乗則 T = a r^1.5^";
    doc.graphTexts[1] = "軌道半径 r";
    doc.graphTexts[2] = "公転周期 T";
    calculate();
    doc.seriesStyle[1].marker = 7;  // □
    // Both axes logarithmic over whole decades: 1 to 1000 and 1 to 10^6.
    doc.axes[0] = Axis{0.0f, 3.0f, 0.5f, 1.0f, -1, 2};
    doc.axes[1] = Axis{0.0f, 6.0f, 1.0f, 1.0f, -1, 2};
    doc.axes[2] = doc.axes[1];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: velna_make_samples OUTDIR\n";
        return 2;
    }
    const std::string dir = argv[1];
    struct Sample {
        const char* name;
        void (*make)();
    };
    for (const Sample& sample :
         {Sample{"CALIB.QD3", calibration}, Sample{"DECAY.QD3", decay}, Sample{"POWER.QD3", powerLaw}}) {
        sample.make();
        if (!writeDocumentFile(dir + "/" + sample.name)) {
            std::cerr << "velna_make_samples: cannot write " << dir << "/" << sample.name << "\n";
            return 1;
        }
    }
    return 0;
}
