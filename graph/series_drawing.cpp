#include "graph/series_drawing.h"

#include "graph/series_draw.h"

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
