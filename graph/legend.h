#pragma once
// The legend box: a sample of each listed series' line and marker with its
// data name, and the two comments, over a cleared patch of the graph.

#include "graph/series_drawing.h"

inline constexpr int LEGEND_ENTRY_DOTS = 18;

// Draws the legend when the figure format asks for one and the layout gave
// it a box.
void drawLegendBox(const Document& d, const SeriesFrame& frame);
