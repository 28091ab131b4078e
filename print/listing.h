#pragma once
// The text listings of the data sheet, the results and the estimates. All
// three share one frame: a block centred on the listing line width between
// double rules, a header with the item names, the body, and the chosen
// formula of every series that has data.

#include <string>
#include <vector>

#include "document/model/document.h"
#include "print/print_document.h"

struct ListingLine {
    std::string text;
    int indent_cols = 0;  // from the block's left column
};

struct ListingBlock {
    int cols = 0;
    std::string header;
    std::vector<ListingLine> body;
};

// Each series takes 13 columns: a blank and its 12-character item name.
std::string listingSeriesNames(const Document& d);
// The block's first column on a line of lineWidth characters.
int listingTab(int lineWidth_chars, int cols);

ListingBlock dataListing(const Document& d);
// The results and estimate listings copy what their screens show, so the
// printed numbers are exactly the screen's.
ListingBlock resultsListing(const Document& d, bool naturalLog);
ListingBlock estimatesListing(const Document& d);

// The chosen formula of each series that has data, as plain text: the close
// of every listing.
std::vector<std::string> listingFormulaLines(const Document& d);

// The bytes of text row `row` from column first to last; a two-byte
// character cut by either edge reads as a blank, so the width stays exact.
std::string screenColumns(int row, int first, int last);

// Prints the block in its frame, closed by the formula lines. ESC before a
// body line ends the body; the closing rule and the formulas still follow.
void printListing(const ListingBlock& block, const std::vector<std::string>& formulaLines,
                  const PrinterCommandSet& commands);
