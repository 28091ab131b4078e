#pragma once
// The markers of the series, drawn over all the lines, each point's
// bitmap centred on it; markers with error bars stand for a whole group of
// rows of equal X.

#include "graph/series_drawing.h"

// The error bar of a point at (x, y) whose group spreads by halfLength dots
// either way, held to the frame: an end cut by the frame has no whisker.
void drawErrorBar(const SeriesFrame& frame, int x, int y, int halfLength);

// The markers of series p.
void drawSeriesMarkers(const Document& d, const SeriesFrame& frame, int p);
