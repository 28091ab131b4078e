#include "document/data_file_sections.h"

#include <array>

#include "platform/dos_error.h"

void readTexts(FieldReader& fields, Document& d) {
    for (text67& text : d.graphTexts) {
        text = fields.text();
    }
    d.printComments[0] = fields.text();
    d.printComments[1] = fields.text();
    d.comments[0] = fields.text();
    d.comments[1] = fields.text();
}

void readCounts(FieldReader& fields, Document& d) {
    const int16_t rows = fields.integer(0, d.maxRows);
    d.seriesCount = fields.integer(1, MAX_SERIES);
    if (!fields.failed()) {
        resizeTable(rows, d);
    }
}

void readAxisValues(FieldReader& fields, Axis& axis) {
    axis.start = fields.float32();
    axis.end = fields.float32();
    axis.interval1 = fields.float32();
    axis.interval2 = fields.float32();
}

void readResults(FieldReader& fields, Document& d) {
    for (int s = 1; s <= d.seriesCount && !fields.failed(); ++s) {
        d.pointCount[s] = fields.integer();
        for (int k = 1; k <= FORMULA_COUNT; ++k) {
            d.coefA[k][s] = fields.float64();
            d.coefB[k][s] = fields.float64();
            d.corrR[k][s] = fields.float32();
            d.fitStatus[k][s] = fields.integer();
        }
        d.coefC[s] = fields.float64();
        // Files whose results were never calculated hold 0 here; the screens
        // index their tables with this number, so such a file gets the line.
        const int16_t best = fields.integer(0, FORMULA_COUNT);
        d.bestFormula[s] = best == 0 ? int16_t{1} : best;
    }
}

namespace {

struct CodeRange {
    int16_t SeriesStyle::*field;
    int low;
    int high;
};

// Every screen that draws a series picks its shapes and lines by these
// codes, so a code outside them would send the drawing off its tables.
constexpr std::array<CodeRange, 6> STYLE_RANGES = {{
    {&SeriesStyle::marker, 1, 25},
    {&SeriesStyle::lineKind, 1, 36},
    {&SeriesStyle::lineStyle, 1, 5},
    {&SeriesStyle::lineWidth, 1, 3},
    {&SeriesStyle::extent, 1, 4},
    {&SeriesStyle::yAxis, 1, 2},
}};

}  // namespace

void checkStyles(FieldReader& fields, const Document& d) {
    for (int s = 1; s <= MAX_SERIES; ++s) {
        for (const CodeRange& range : STYLE_RANGES) {
            const int code = d.seriesStyle[s].*range.field;
            if (code < range.low || code > range.high) {
                fields.fail(DosError::SubscriptOutOfRange);
            }
        }
    }
}
