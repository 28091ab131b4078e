#include "document/model/number_text.h"
#include "print/listing.h"

namespace {

constexpr int CELL_COLS = 13;

// The row number in four columns: " 1  " to " 500".
std::string rowNumberColumns(int row) {
    return (numberText(row) + "  ").substr(0, 4);
}

// A blank cell prints blank; a typed zero, held as its code, prints as 0.
std::string cellColumns(float cell) {
    if (cell == EMPTY_CELL) return std::string(CELL_COLS, ' ');
    return " " + (numberTextWithin(CellValue(cell, 0), 12) + std::string(12, ' ')).substr(0, 12);
}

}  // namespace

ListingBlock dataListing(const Document& d) {
    ListingBlock block;
    block.cols = CELL_COLS * d.seriesCount + 17;
    block.header = " No.       X     " + listingSeriesNames(d);
    block.body.push_back({std::string(static_cast<std::size_t>(block.cols), '-')});
    for (int r = 1; r <= d.rowCount; ++r) {
        std::string line = rowNumberColumns(r);
        for (int p = 0; p <= d.seriesCount; ++p) line += cellColumns(logicalCell(r, p, d));
        block.body.push_back({line});
    }
    return block;
}
