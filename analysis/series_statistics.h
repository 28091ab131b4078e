#pragma once
// Descriptive statistics of every series with points, and the extremes over
// all of them that the graph's ranges start from.

#include "analysis/calculation.h"
#include "document/model/document.h"

// The Y statistics take every Y of a series, also in rows without X; the
// standard deviation is that of the population (divisor m). A series without
// points keeps its statistics and adds nothing to the extremes.
void computeStatistics(Document& d, CalcTrap& trap);

// The mean and spread of every Y of series p, in float64: count m, mean,
// population (divisor m) and sample (divisor m - 1) standard deviations, 0
// where there is no spread or too few values.
struct YSpread {
    int count = 0;
    double mean = 0.0;
    double populationSd = 0.0;
    double sampleSd = 0.0;
};
YSpread ySpread(const Document& d, int p);

// The start values of a search for minima and maxima.
inline constexpr float STATS_HUGE = 3.4e38f;
