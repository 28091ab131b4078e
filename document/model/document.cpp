#include "document/model/document.h"

#include <cstdint>
#include <string>

#include "document/model/app_state.h"

Document doc;

float& SeriesStats::value(int kind) {
    switch (kind) {
        case 1:
            return minY;
        case 2:
            return maxY;
        case 3:
            return meanY;
        case 4:
            return sdY;
        case 5:
            return minX;
        default:
            return maxX;
    }
}

float SeriesStats::value(int kind) const {
    return const_cast<SeriesStats*>(this)->value(kind);
}

text12 defaultItemName(int storageColumn) {
    if (storageColumn == 0) {
        return text12("     X");
    }
    return text12("    Y " + std::to_string(storageColumn));
}

namespace {

// The styles a new document starts with: each series its own marker and
// dash, the sixth thin and solid so that six lines stay apart.
void defaultStyles(Document& d) {
    for (int s = 1; s <= MAX_SERIES; ++s) {
        SeriesStyle& style = d.seriesStyle[s];
        style.marker = static_cast<int16_t>(s);
        style.lineKind = 6;
        style.lineStyle = static_cast<int16_t>(s == MAX_SERIES ? 1 : s);
        style.lineWidth = static_cast<int16_t>(s == MAX_SERIES ? 1 : 2);
        style.extent = 1;
        style.yAxis = 1;
    }
}

void defaultNames(Document& d) {
    resetColumnOrder(d);
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        d.itemNames[k] = defaultItemName(k);
    }
}

void clearTexts(Document& d) {
    for (text20& comment : d.comments) {
        comment = "";
    }
    for (text67& text : d.graphTexts) {
        text = "";
    }
    for (text67& text : d.printComments) {
        text = "";
    }
}

}  // namespace

Document::Document() {
    dataTable.assign(1, TableRow{});
    defaultNames(*this);
    defaultStyles(*this);
    bestFormula.fill(1);
}

void resizeTable(int rows, Document& d) {
    // The row count is an int16 everywhere, so the table never outgrows it.
    if (rows < 0) {
        rows = 0;
    } else if (rows > INT16_MAX) {
        rows = INT16_MAX;
    }
    d.rowCount = static_cast<int16_t>(rows);
    d.dataTable.assign(static_cast<std::size_t>(rows) + 1, TableRow{});
}

float& logicalCell(int row, int k, Document& d) {
    return d.dataTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(d.columnOrder[k])];
}

float logicalCell(int row, int k, const Document& d) {
    return d.dataTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(d.columnOrder[k])];
}

text12& logicalName(int k, Document& d) {
    return d.itemNames[static_cast<std::size_t>(d.columnOrder[k])];
}

const text12& logicalName(int k, const Document& d) {
    return d.itemNames[static_cast<std::size_t>(d.columnOrder[k])];
}

void resetColumnOrder(Document& d) {
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        d.columnOrder[k] = static_cast<int16_t>(k);
    }
}

void newDocument(bool keepSettings) {
    resizeTable(0);
    app.unsavedChanges = 0;
    // Axes that were set up stay, so only the fits and statistics are owed;
    // the choice of formula and the graph presets are the user's now.
    app.recalcFlags = doc.axes[0].interval1 == 0.0f ? RECALC_ALL : int16_t{RECALC_FITS | RECALC_STATS};
    if (keepSettings) {
        return;
    }
    doc.seriesCount = MAX_SERIES;
    app.recalcFlags = RECALC_ALL;
    for (Axis& axis : doc.axes) {
        axis.axisType = 0;
    }
    app.fileName = "NEW_FILE.QD3";
    defaultStyles(doc);
    defaultNames(doc);
    clearTexts(doc);
}
