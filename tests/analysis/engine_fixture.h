#pragma once
// Builds small documents for the engine tests.

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"

// A cell left blank in a column given to fillColumns.
inline constexpr float BLANK = std::numeric_limits<float>::quiet_NaN();

// Fills logical columns 0 (X) and 1.. from equally long lists, storing each
// value through the cell code, so that 0 becomes the zero code and BLANK an
// empty cell.
inline void fillColumns(Document& d, const std::vector<std::vector<float>>& columns) {
    resizeTable(static_cast<int>(columns.front().size()), d);
    d.seriesCount = static_cast<int16_t>(columns.size() - 1);
    for (std::size_t k = 0; k < columns.size(); ++k) {
        for (std::size_t i = 0; i < columns[k].size(); ++i) {
            const float v = columns[k][i];
            logicalCell(static_cast<int>(i) + 1, static_cast<int>(k), d) =
                std::isnan(v) ? EMPTY_CELL : cellStore(v);
        }
    }
}

// "x y" pairs of a reference data file, parsed as a user would type them.
inline std::pair<std::vector<float>, std::vector<float>> readPairs(const std::string& name) {
    std::ifstream in(std::string(VELNA_TEST_DATA) + "/" + name);
    std::vector<float> xs, ys;
    std::string x, y;
    while (in >> x >> y) {
        xs.push_back(std::stof(x));
        ys.push_back(std::stof(y));
    }
    return {xs, ys};
}

// Number of leading decimal digits in which two values agree.
inline double agreeingDigits(double value, double reference) {
    if (value == reference) {
        return 17.0;
    }
    return -std::log10(std::fabs(value - reference) / std::fabs(reference));
}
