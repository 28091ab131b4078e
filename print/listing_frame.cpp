#include "print/listing.h"

#include <cmath>

#include "platform/keyboard.h"
#include "platform/text_screen.h"
#include "print/print_channel.h"

namespace {
// Listings print reduced, so a block of six series still fits the line.
constexpr std::size_t LISTING_SIZE = 1;
// The formulas stand a little in from the block's edge.
constexpr int FORMULA_INDENT_COLS = 5;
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
