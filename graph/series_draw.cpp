#include "graph/series_draw.h"

#include <algorithm>

#include "graph/legend.h"
#include "graph/series_lines.h"
#include "graph/series_markers.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

void buildSeriesTablesNow() {
    buildLineStyles();
    buildMarkerBitmaps();
}

void drawSeriesIn(const Document& d, const SeriesFrame& frame) {
    const int series = std::min<int>(d.seriesCount, MAX_SERIES);
    // One pen for the whole drawing: the dash phase and the steepness run on
    // from one series to the next.
    SegmentPen pen(frame);
    for (int p = 1; p <= series; ++p) drawSeriesLine(d, frame, pen, p);
    gfx_view_reset();
    for (int p = 1; p <= series; ++p) drawSeriesMarkers(d, frame, p);
}

void drawLegendIn(const Document& d, const SeriesFrame& frame) {
    gfx_view_reset();
    drawLegendBox(d, frame);
}
