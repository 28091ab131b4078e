#pragma once
// First graph settings derived from the results: which line each series
// draws, where the legend goes, and round ranges and intervals for the axes.

#include "analysis/calculation.h"
#include "document/model/document.h"

struct AxisPreset {
    float start = 0.0f;
    float end = 0.0f;
    float interval1 = 0.0f;  // tick spacing
    float interval2 = 0.0f;  // label spacing
};

// A round axis over the data range lo..hi divided into about `divisions`
// tick steps: a range of positive values starts at 0 when that costs less
// than half the axis, a range of negative values likewise ends at 0, and the
// ends fall on multiples of the step and of the label interval.
AxisPreset presetAxis(float lo, float hi, int divisions, CalcTrap& trap);

// Writes the presets into the document; needs the fits, the best formulas and
// the statistics of the same table.
void applyGraphPresets(Document& d, CalcTrap& trap);
