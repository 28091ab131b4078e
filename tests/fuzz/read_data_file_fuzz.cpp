// libFuzzer target: any bytes as a data file, parsed in memory. The parser
// must never crash, must give a consistent document whenever it accepts the
// bytes, and must give the same answer for the same bytes.

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "consistent_document.h"
#include "document/data_file_parser.h"
#include "document/model/document.h"

namespace {

// The document that is open when the file is read.
Document openDocument() {
    Document d;
    resizeTable(2, d);
    d.seriesCount = 2;
    d.dataTable[1] = {1.0f, 2.0f, ZERO_CODE, 4.0f, 0, 0, 0};
    d.dataTable[2] = {5.0f, EMPTY_CELL, 7.0f, 0, 0, 0, 0};
    d.columnOrder = {1, 0, 2, 3, 4, 5, 6};
    d.graphTexts[0] = "open";
    d.axes[0] = {0, 10, 1, 2, 0, 1};
    d.coefA[3][4] = 1.5;
    return d;
}

bool sameStyle(const SeriesStyle& a, const SeriesStyle& b) {
    return a.marker == b.marker && a.lineKind == b.lineKind && a.lineStyle == b.lineStyle &&
           a.lineWidth == b.lineWidth && a.extent == b.extent && a.yAxis == b.yAxis;
}

bool sameAxis(const Axis& a, const Axis& b) {
    return a.start == b.start && a.end == b.end && a.interval1 == b.interval1 && a.interval2 == b.interval2 &&
           a.axisType == b.axisType && a.grid == b.grid;
}

bool sameDocument(const Document& a, const Document& b) {
    bool same =
        a.rowCount == b.rowCount && a.seriesCount == b.seriesCount && a.dataTable == b.dataTable &&
        a.columnOrder == b.columnOrder && a.itemNames == b.itemNames && a.graphTexts == b.graphTexts &&
        a.comments == b.comments && a.printComments == b.printComments && a.legendCode == b.legendCode &&
        a.titleCode == b.titleCode && a.tickFrameCode == b.tickFrameCode && a.sizeCode == b.sizeCode &&
        a.yNameDirection == b.yNameDirection && a.boldMask == b.boldMask && a.coefA == b.coefA &&
        a.coefB == b.coefB && a.corrR == b.corrR && a.fitStatus == b.fitStatus &&
        a.pointCount == b.pointCount && a.coefC == b.coefC && a.bestFormula == b.bestFormula;
    for (int s = 0; s <= MAX_SERIES; ++s) {
        same = same && sameStyle(a.seriesStyle[s], b.seriesStyle[s]);
        for (int kind = 1; kind <= 6; ++kind)
            same = same && a.seriesStats[s].value(kind) == b.seriesStats[s].value(kind);
    }
    for (int i = 0; i < 3; ++i) same = same && sameAxis(a.axes[i], b.axes[i]);
    return same;
}

// A data file also brings its axes, which the plot scales by.
bool consistent(const Document& d) {
    if (!consistentTable(d)) return false;
    for (const Axis& axis : d.axes) {
        if (!std::isfinite(axis.start) || !std::isfinite(axis.end) || !std::isfinite(axis.interval1) ||
            !std::isfinite(axis.interval2)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Document base = openDocument();
    const ParsedDataFile parsed = parseDataFile(bytes, base);
    if (parsed.error == DosError::None && !consistent(parsed.document)) {
        std::fprintf(stderr, "a file was read into an inconsistent document\n");
        abort();
    }
    const ParsedDataFile again = parseDataFile(bytes, base);
    if (again.error != parsed.error ||
        (parsed.error == DosError::None && !sameDocument(again.document, parsed.document))) {
        std::fprintf(stderr, "the same bytes were read two ways\n");
        abort();
    }
    return 0;
}
