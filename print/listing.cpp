#include "print/listing.h"

#include <array>
#include <cmath>
#include <string_view>

#include "analysis/formula_text.h"
#include "analysis/results_labels.h"
#include "document/model/number_text.h"
#include "platform/keyboard.h"
#include "platform/text_screen.h"

namespace {

// Each series takes a blank and its 12-character item name or value.
constexpr int SERIES_COLS = 13;
// Listings print reduced, so a block of six series still fits the line.
constexpr std::size_t LISTING_SIZE = 1;
// The formulas stand a little in from the block's edge.
constexpr int FORMULA_INDENT_COLS = 5;

// The row number in four columns: " 1  " to " 500".
std::string rowNumberColumns(int row) {
    return (numberText(row) + "  ").substr(0, 4);
}

// A blank cell prints blank; a typed zero, held as its code, prints as 0.
std::string cellColumns(float cell) {
    if (cell == EMPTY_CELL) return std::string(SERIES_COLS, ' ');
    return " " + (numberTextWithin(CellValue(cell, 0), 12) + std::string(12, ' ')).substr(0, 12);
}

// The results put their labels in the first 26 columns.
constexpr int LABEL_COLS = 26;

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

std::string listingSeriesNames(const Document& d) {
    std::string names;
    for (int p = 1; p <= d.seriesCount; ++p) {
        const auto storage = static_cast<std::size_t>(d.columnOrder[static_cast<std::size_t>(p)]);
        names += " " + d.itemNames[storage].str();
    }
    return names;
}

int listingTab(int lineWidth_chars, int cols) {
    return static_cast<int>(std::nearbyint((lineWidth_chars - cols) / 2.0));
}

std::string screenColumns(int row, int first, int last) {
    std::string text;
    for (int col = first; col <= last; ++col) {
        const int code = console_char_at(row, col);
        if (code < 0) {
            if (col == first) text.push_back(' ');
            continue;
        }
        if (code > 0xFF) {
            if (col == last) {
                text.push_back(' ');
                continue;
            }
            text.push_back(static_cast<char>(code >> 8));
        }
        text.push_back(static_cast<char>(code & 0xFF));
    }
    return text;
}

void printListing(const ListingBlock& block, const std::vector<std::string>& formulaLines,
                  const PrinterCommandSet& commands) {
    printRaw(commands.size[LISTING_SIZE]);
    const int tab = listingTab(commands.lineWidth_chars[LISTING_SIZE], block.cols);
    const std::string rule(static_cast<std::size_t>(block.cols), '=');
    printLine(rule, tab);
    printLine(block.header, tab);
    for (const ListingLine& line : block.body) {
        if (key_poll() == "\x1b") break;
        printLine(line.text, tab + line.indent_cols);
    }
    printLine(rule, tab);
    for (const std::string& formula : formulaLines) printLine(formula, tab + FORMULA_INDENT_COLS);
}

ListingBlock dataListing(const Document& d) {
    ListingBlock block;
    block.cols = SERIES_COLS * d.seriesCount + 17;
    block.header = " No.       X     " + listingSeriesNames(d);
    block.body.push_back({std::string(static_cast<std::size_t>(block.cols), '-')});
    for (int r = 1; r <= d.rowCount; ++r) {
        std::string line = rowNumberColumns(r);
        for (int p = 0; p <= d.seriesCount; ++p) line += cellColumns(logicalCell(r, p, d));
        block.body.push_back({line});
    }
    return block;
}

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

std::vector<std::string> listingFormulaLines(const Document& d) {
    std::vector<std::string> lines;
    for (int p = 1; p <= d.seriesCount; ++p) {
        const auto at = static_cast<std::size_t>(p);
        if (d.pointCount[at] > 0) lines.push_back(FormulaText(0, p, d.bestFormula[at], d));
    }
    return lines;
}
