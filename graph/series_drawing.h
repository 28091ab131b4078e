#pragma once
// The series of the graph and its legend, drawn inside the frame of a
// finished layout after the axes.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/model/document.h"
#include "graph/plot_graph_layout.h"

// What the series and the legend need to know of the laid-out graph: the
// frame, the scales, the rows in order of X and the legend box. Offsets are
// in dots from the frame's bottom-left corner, growing rightwards and
// upwards; screen points are absolute.
struct SeriesFrame {
    int plotLeft = 0;
    int plotBottom = 0;
    int plotWidth = 0;
    int plotHeight = 0;
    float scaleX = 0.0f;
    std::array<float, 3> scaleY{};   // [1] left, [2] right
    std::vector<int16_t> rowOrder;   // rows by rising X, rows without X last
    std::vector<int16_t> groupSize;  // rows of equal X that follow each sorted position
    int legendX = 0;
    int legendY = 0;
    int legendW = 0;
    int legendH = 0;
    std::array<bool, MAX_SERIES + 1> legendEntry{};  // by series: listed in the legend

    int top() const { return plotBottom - plotHeight; }
    int right() const { return plotLeft + plotWidth; }
};

struct DotOffset {
    int x = 0;
    int y = 0;
    bool operator==(const DotOffset&) const = default;
};

// A value of an axis in the units the axis is scaled in: its common
// logarithm on a logarithmic axis. Nothing when the logarithm fails.
std::optional<double> toAxisUnits(const Axis& axis, double value);

// A distance along an axis in dots, rounded halves to even. Nothing when it
// is not a number or lies beyond the 16-bit range of dots: both are the
// overflow that drops a point.
std::optional<int> toDotOffset(double units, float start, float scale);

// The vertical axis (1 left, 2 right) a series is drawn against.
int seriesAxis(const Document& d, int p);

bool insideFrame(const SeriesFrame& frame, int x, int y);

// The series and the legend on a laid-out frame, in the order the graph
// needs them: every line first, then every marker over the lines, and the
// legend last over both.
// The line styles and marker bitmaps of one drawing.
void buildSeriesTablesNow();
void drawSeriesIn(const Document& d, const SeriesFrame& frame);
void drawLegendIn(const Document& d, const SeriesFrame& frame);

// The line styles and marker bitmaps of one drawing.
void buildSeriesTables();
// The lines of every series, then their markers.
void drawSeries(const Document& d, const PlotLayout& layout);
// The legend box over whatever lies under it; drawn last.
void drawLegend(const Document& d, const PlotLayout& layout);
