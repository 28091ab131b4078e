#include "graph/series_drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "graph/legend.h"
#include "graph/series_lines.h"
#include "graph/series_markers.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

std::optional<double> toAxisUnits(const Axis& axis, double value) {
    if (axis.axisType == 0) return value;
    if (!(value > 0.0)) return std::nullopt;
    return std::log10(value);
}

std::optional<int> toDotOffset(double units, float start, float scale) {
    const double offset = (units - static_cast<double>(start)) * static_cast<double>(scale);
    if (!std::isfinite(offset)) return std::nullopt;
    const double dot = std::nearbyint(offset);
    if (dot < std::numeric_limits<int16_t>::min() || dot > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int>(dot);
}

int seriesAxis(const Document& d, int p) {
    return d.seriesStyle[static_cast<size_t>(p)].yAxis == 2 ? 2 : 1;
}

bool insideFrame(const SeriesFrame& frame, int x, int y) {
    return x >= frame.plotLeft && x <= frame.right() && y >= frame.top() && y <= frame.plotBottom;
}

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

namespace {

// The parts of the layout that the series and the legend draw by.
SeriesFrame frameOf(const Document& d, const PlotLayout& layout) {
    SeriesFrame frame;
    frame.plotLeft = layout.plotLeft;
    frame.plotBottom = layout.plotBottom;
    frame.plotWidth = layout.plotWidth;
    frame.plotHeight = layout.plotHeight;
    frame.scaleX = layout.scaleX;
    frame.scaleY = layout.scaleY;
    frame.rowOrder = layout.rowOrder;
    frame.groupSize = layout.groupSize;
    frame.legendX = layout.legendX;
    frame.legendY = layout.legendY;
    frame.legendW = layout.legendW;
    frame.legendH = layout.legendH;
    for (int p = 1; p <= MAX_SERIES; ++p) frame.legendEntry[static_cast<size_t>(p)] = hasLegendEntry(d, p);
    return frame;
}

}  // namespace

void buildSeriesTables() {
    buildSeriesTablesNow();
}

void drawSeries(const Document& d, const PlotLayout& layout) {
    drawSeriesIn(d, frameOf(d, layout));
}

void drawLegend(const Document& d, const PlotLayout& layout) {
    drawLegendIn(d, frameOf(d, layout));
}
