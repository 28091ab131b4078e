#pragma once
// The series and the legend on a laid-out frame, in the order the graph
// needs them: every line first, then every marker over the lines, and the
// legend last over both.

#include "graph/series_frame.h"

// The line styles and marker bitmaps of one drawing.
void buildSeriesTablesNow();
void drawSeriesIn(const Document& d, const SeriesFrame& frame);
void drawLegendIn(const Document& d, const SeriesFrame& frame);
