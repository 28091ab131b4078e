#pragma once
// The stages of drawing the graph's frame and texts, each on a layout that
// is already worked out. The glyph tables must be built first.

#include "document/model/document.h"
#include "graph/plot_graph_axes.h"
#include "graph/plot_graph_layout.h"

// Colours of the graph on the plane.
inline constexpr int GRAPH_GROUND = 0;
inline constexpr int FRAME_COLOUR = 10;
inline constexpr int TEXT_COLOUR = 13;
// Shown only in the full view: texts low enough to lie under the key bar,
// and the scratch strip of the turned names.
inline constexpr int FULL_VIEW_COLOUR = 14;

// The left name, and the right one when the right axis is used; turned to
// read upwards or stacked, as the figure format asks.
void drawVerticalNames(const Document& d, const PlotLayout& layout);
// The title with its decoration and the name of the horizontal axis.
void drawTitleAndAxisName(const Document& d, const PlotLayout& layout);
void drawFrame(const Document& d, const PlotLayout& layout);
void drawAxisMarks(const PlotLayout& layout, const AxisMarks& marks, AxisIndex axis);
