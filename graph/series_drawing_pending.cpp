#include "graph/series_drawing.h"

// TEMPORARY: the series and the legend are not part of the program yet, so
// the graph shows its frame, axes and texts alone. When they are written,
// this file goes and their own files define these three.

void buildSeriesTables() {}

void drawSeries(const Document&, const PlotLayout&) {}

void drawLegend(const Document&, const PlotLayout&) {}
