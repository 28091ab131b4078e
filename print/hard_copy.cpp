#include "print/hard_copy.h"

#include <algorithm>
#include <cmath>

#include "analysis/formula_text.h"
#include "console/dialog_frame.h"
#include "document/model/app_state.h"
#include "document/model/print_settings.h"
#include "graph/graph_text.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "print/print_document.h"
#include "print/raster.h"

namespace {

constexpr int16_t PRINT_FILE_NAME = 16;
constexpr int16_t PRINT_DATE = 32;
constexpr int16_t PRINT_FORMULAS = 64;
constexpr int16_t PRINT_COMMENTS = 128;

constexpr int TEXT_BAND_LINE_DOTS = 20;
constexpr int TEXT_BAND_LAST_LINE_Y = 380;
// A colour above 7, so the text prints black; the print settings dialog has
// hidden it on the screen while the lines pass through the plane.
constexpr int TEXT_COLOUR = 13;
// Line kinds 1 to 5 draw a fitted formula; 6 and above are polylines, no
// line and free curves.
constexpr int16_t FIRST_NON_FORMULA_LINE = 6;

void sendPicture(int start, int rows, int16_t printFlags) {
    if (printerOf(printFlags) == Printer::Lips) {
        RasterLips(start, rows, printFlags);
    } else {
        RasterDotMatrix(start, rows, printFlags);
    }
}

// The lines pile up at the foot of the plane, the first one highest, and
// are then printed as one picture of their own.
void printTextBand(const TextBand& band, int16_t printFlags) {
    buildGlyphTables();
    // Left-aligned where the longest line is centred on the 80 characters of
    // the plane.
    const int x = (80 - band.maxLength) * 4;
    for (const std::string& line : band.lines) {
        ScrollGraphics(0, -TEXT_BAND_LINE_DOTS);
        drawGraphText(x, TEXT_BAND_LAST_LINE_Y, line, TEXT_COLOUR, 0, GraphTextMode::Horizontal, numberGlyphs,
                      smallGlyphs13);
    }
    printLine("");
    printLine("");
    const int rows = TEXT_BAND_LINE_DOTS * static_cast<int>(band.lines.size());
    sendPicture(HARD_COPY_HEIGHT_DOTS - rows, rows, printFlags);
    // The plot keeps its picture on page 1; the scrolling spoilt page 0.
    gfx_copy_page(1, 0);
}

}  // namespace

std::vector<std::string> drawnFormulaLines(const Document& d) {
    std::vector<std::string> lines;
    for (int p = 1; p <= d.seriesCount; ++p) {
        const int16_t lineKind = d.seriesStyle[static_cast<std::size_t>(p)].lineKind;
        if (lineKind < FIRST_NON_FORMULA_LINE) lines.push_back(FormulaText(-1, p, lineKind, d));
    }
    return lines;
}

std::string hardCopyHeading(int16_t printFlags, std::string_view fileName, std::string_view dateText) {
    std::string text;
    if ((printFlags & PRINT_FILE_NAME) != 0 && fileName != "        .QD3") {
        text = "File Name = " + trimRight(fileName.substr(0, 8)) + ".QD3   ";
    }
    if ((printFlags & PRINT_DATE) != 0) text += dateText;
    return text;
}

int headingColumn(int lineWidth_chars, int textLength) {
    return static_cast<int>(std::nearbyint((lineWidth_chars - textLength) / 2.0 + 4.0));
}

int pictureRows(int16_t sizeCode) {
    return (sizeCode / 10) % 10 == 1 ? 384 : HARD_COPY_HEIGHT_DOTS;
}

TextBand textBandOf(int16_t printFlags, const std::vector<std::string>& formulaLines,
                    const std::array<text67, 5>& printComments) {
    TextBand band;
    if ((printFlags & PRINT_FORMULAS) != 0) band.lines = formulaLines;
    if ((printFlags & PRINT_COMMENTS) != 0) {
        int lastComment = 0;
        for (int i = 4; i > 0; --i) {
            if (!printComments[static_cast<std::size_t>(i)].trimmed().empty()) {
                lastComment = i;
                break;
            }
        }
        for (int i = 0; i <= lastComment; ++i)
            band.lines.push_back(printComments[static_cast<std::size_t>(i)].trimmed());
        for (const text67& comment : printComments) {
            band.maxLength = std::max<int>(band.maxLength, visibleLength(comment.view()));
        }
    }
    for (const std::string& line : band.lines)
        band.maxLength = std::max<int>(band.maxLength, visibleLength(line));
    return band;
}

void restoreHardCopyColours() {
    for (int i = 9; i <= 14; ++i) gfx_palette(i, app.paletteValues[static_cast<std::size_t>(i - 7)]);
}

void printGraphHardCopy(const PrintSettings& printSettings, const PrinterCommandSet& commands) {
    const int16_t flags = printSettings.printFlags;
    const int size = sizeIndexOf(flags);
    printRaw(commands.size[static_cast<std::size_t>(size)]);
    const std::string heading = hardCopyHeading(flags, app.fileName.view(), system_date_text());
    if (!heading.empty()) {
        const int width = commands.lineWidth_chars[static_cast<std::size_t>(size)];
        printLine(heading, headingColumn(width, static_cast<int>(heading.size())));
        printLine("");
        printLine("");
    }
    printRaw(commands.size[0]);

    sendPicture(0, pictureRows(doc.sizeCode), flags);
    if (app.cancelled == 0) {
        const TextBand band = textBandOf(flags, drawnFormulaLines(doc), doc.printComments);
        if (band.maxLength > 0) printTextBand(band, flags);
    }
    restoreHardCopyColours();
}
