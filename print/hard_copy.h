#pragma once
// The hard copy of the graph: an optional heading, the picture, and the
// fitted formulas and comments drawn as graph text under it and printed as a
// second picture.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/model/document.h"
#include "document/model/fixed_text.h"
#include "print/print_document.h"

struct PrintSettings;

// The formula of each series drawn with a fitted line, with the marks that
// raise its exponents: the first lines under the graph.
std::vector<std::string> drawnFormulaLines(const Document& d);

// The heading line, empty when neither the file name nor the date is asked
// for (a document that was never named has no file name to print).
std::string hardCopyHeading(int16_t printFlags, std::string_view fileName, std::string_view dateText);
// The column that centres a heading of length text on the line width.
int headingColumn(int lineWidth_chars, int textLength);

// Rows of the picture: a short vertical axis leaves the last 16 rows empty.
int pictureRows(int16_t sizeCode);

// The lines under the picture: the formulas of the series drawn with a
// fitted line, then the comments up to the last one that is not blank.
struct TextBand {
    std::vector<std::string> lines;
    int maxLength = 0;  // widest visible length, blank comments included
};
TextBand textBandOf(int16_t printFlags, const std::vector<std::string>& formulaLines,
                    const std::array<text67, 5>& printComments);

// Gives the graph back the scheme's colours that the print settings dialog
// hid for the text band; entry 4 stays as the dialog left it.
void restoreHardCopyColours();

// Prints the graph now on the screen.
void printGraphHardCopy(const PrintSettings& printSettings, const PrinterCommandSet& commands);
