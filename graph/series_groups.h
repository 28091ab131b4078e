#pragma once
// The rows of one series gathered into points: rows of equal X make one
// point at their mean, with the spread that its error bar shows.

#include <vector>

#include "graph/series_drawing.h"

struct PointGroup {
    double x = 0.0;       // in units of the horizontal axis
    double mean = 0.0;    // in units of the series' vertical axis
    double spread = 0.0;  // population standard deviation of the group's values
    int count = 0;        // the values the point stands for
};

// The points of series p in order of rising X. Rows without X or Y, values
// a logarithmic axis cannot show, and groups left without any value are
// not points.
std::vector<PointGroup> pointGroups(const Document& d, const SeriesFrame& frame, int p);
