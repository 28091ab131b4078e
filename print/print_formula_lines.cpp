#include "print/print_formula_lines.h"

#include "analysis/formula_text.h"

namespace {
// Line kinds 1 to 5 draw a fitted formula; 6 and above are polylines, no
// line and free curves.
constexpr int16_t FIRST_NON_FORMULA_LINE = 6;
}  // namespace

std::vector<std::string> listingFormulaLines(const Document& d) {
    std::vector<std::string> lines;
    for (int p = 1; p <= d.seriesCount; ++p) {
        const auto at = static_cast<std::size_t>(p);
        if (d.pointCount[at] > 0) lines.push_back(FormulaText(0, p, d.bestFormula[at], d));
    }
    return lines;
}

std::vector<std::string> drawnFormulaLines(const Document& d) {
    std::vector<std::string> lines;
    for (int p = 1; p <= d.seriesCount; ++p) {
        const int16_t lineKind = d.seriesStyle[static_cast<std::size_t>(p)].lineKind;
        if (lineKind < FIRST_NON_FORMULA_LINE) lines.push_back(FormulaText(-1, p, lineKind, d));
    }
    return lines;
}
