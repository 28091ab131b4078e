#include <array>
#include <string_view>

#include "print/listing.h"

namespace {

constexpr int SERIES_COLS = 13;
constexpr int FIRST_ESTIMATE_LINE = 5;

constexpr std::array<std::string_view, 5> FORMULA_NAMES = {"1.一次", "2.指数", "3.対数", "4.羃乗", "5.二次"};

// A series that was never calculated has no formula yet; its column stays
// blank so the names of the others keep their places.
std::string_view formulaName(int k) {
    if (k < 1 || k > 5) return "      ";
    return FORMULA_NAMES[static_cast<std::size_t>(k - 1)];
}

// The X as typed and the estimate of each series, as the screen shows them.
std::string estimateLine(int line, int seriesCount) {
    std::string text = " " + screenColumns(line, 1, 8);
    for (int p = 1; p <= seriesCount; ++p) text += " " + screenColumns(line, 12 * p - 3, 12 * p + 8);
    return text;
}

}  // namespace

ListingBlock estimatesListing(const Document& d) {
    ListingBlock block;
    block.cols = SERIES_COLS * d.seriesCount + 9;
    block.header = "    X    " + listingSeriesNames(d);
    std::string names = " (回帰式)";
    for (int p = 1; p <= d.seriesCount; ++p) {
        names += "  " + std::string(formulaName(d.bestFormula[static_cast<std::size_t>(p)])) + "     ";
    }
    block.body.push_back({names});
    block.body.push_back({std::string(static_cast<std::size_t>(block.cols), '-')});
    // The estimates fill the screen from the top like a paper tape, so the
    // first line with nothing typed ends them.
    for (int line = FIRST_ESTIMATE_LINE; line <= 23 - d.seriesCount; ++line) {
        const std::string text = estimateLine(line, d.seriesCount);
        if (text.find_first_not_of(' ') == std::string::npos) break;
        block.body.push_back({text});
    }
    return block;
}
