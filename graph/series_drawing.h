#pragma once
// The series of the graph and its legend, drawn inside the frame of a
// finished layout after the axes.

#include "document/model/document.h"
#include "graph/plot_graph_layout.h"

// The line styles and marker bitmaps of one drawing.
void buildSeriesTables();
// The lines of every series, then their markers.
void drawSeries(const Document& d, const PlotLayout& layout);
// The legend box over whatever lies under it; drawn last.
void drawLegend(const Document& d, const PlotLayout& layout);
