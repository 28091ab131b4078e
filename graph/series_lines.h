#pragma once
// The line of one series: its fitted formula, a polyline through its
// points or a smoothed free curve, clipped to the extent the series asks.

#include "graph/series_drawing.h"
#include "graph/series_segments.h"

// Line kinds of a series.
inline constexpr int LAST_FORMULA_LINE = 5;
inline constexpr int POLYLINE = 6;
inline constexpr int NO_LINE = 7;
inline constexpr int FIRST_FREE_CURVE = 10;
inline constexpr int LAST_FREE_CURVE = 35;
inline constexpr int TRIAL_CURVES = 36;

struct ClipRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const ClipRect&) const = default;
};

// The rectangle that a series' line is clipped to: inside the frame, and
// across only the X range of its own data at the ends that the extent says.
ClipRect extentClip(const Document& d, const SeriesFrame& frame, int p);

// The first horizontal axis value of a fitted formula: a logarithm has no
// value at or below 0, so such a curve starts a little right of zero.
double fittedCurveStart(const Axis& horizontal, int formula);

// Draws the line of series p (nothing for a series of fewer than two rows).
void drawSeriesLine(const Document& d, const SeriesFrame& frame, SegmentPen& pen, int p);
