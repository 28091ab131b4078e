#include "document/new_document.h"

#include "document/model/app_state.h"
#include "document/model/document.h"

namespace {

void defaultStyles(Document& d) {
    for (int s = 1; s <= MAX_SERIES; ++s) {
        SeriesStyle& style = d.seriesStyle[s];
        style.marker = static_cast<int16_t>(s);
        style.lineKind = 6;
        // The sixth series is thin and solid so that six lines stay apart.
        style.lineStyle = static_cast<int16_t>(s == MAX_SERIES ? 1 : s);
        style.lineWidth = static_cast<int16_t>(s == MAX_SERIES ? 1 : 2);
        style.extent = 1;
        style.yAxis = 1;
    }
}

void defaultNamesAndTexts(Document& d) {
    for (int k = 0; k < STORAGE_COLUMNS; ++k) {
        d.columnOrder[k] = static_cast<int16_t>(k);
        d.itemNames[k] = defaultItemName(k);
    }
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
    defaultNamesAndTexts(doc);
}
