#include "analysis/results_labels.h"
#include "print/listing.h"

namespace {

constexpr int LABEL_COLS = 26;
constexpr int SERIES_COLS = 13;

// The last lines of the blocks of formulas 1 to 4 are followed by a short
// rule, the last line of the fits by a full one.
bool endsFormulaBlock(int line) {
    return line == 6 || line == 9 || line == 12 || line == 15;
}
constexpr int LAST_FIT_LINE = 19;
constexpr int SHORT_RULE_INDENT_COLS = 6;

// The nine value columns of series p on the results screen.
std::string shownValue(int line, int p) {
    const int first = 9 * p + 18;
    return screenColumns(line, first, first + 8);
}

}  // namespace

ListingBlock resultsListing(const Document& d, bool naturalLog) {
    ListingBlock block;
    block.cols = SERIES_COLS * d.seriesCount + LABEL_COLS;
    block.header = std::string(LABEL_COLS, ' ') + listingSeriesNames(d);
    const std::string fullRule(static_cast<std::size_t>(block.cols), '-');
    block.body.push_back({fullRule});
    for (int line = RESULTS_FIRST_LINE; line <= RESULTS_LAST_LINE; ++line) {
        std::string text = std::string(resultsBand(line)) + std::string(resultsLabel(line, naturalLog));
        for (int p = 1; p <= d.seriesCount; ++p) text += " " + shownValue(line, p) + "   ";
        block.body.push_back({text});
        if (endsFormulaBlock(line)) {
            block.body.push_back(
                {std::string(static_cast<std::size_t>(block.cols - SHORT_RULE_INDENT_COLS), '-'),
                 SHORT_RULE_INDENT_COLS});
        }
        if (line == LAST_FIT_LINE) block.body.push_back({fullRule});
    }
    return block;
}
