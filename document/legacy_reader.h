#pragma once
// The conversions that turn the settings of the earlier program's data files
// into this program's codes.

#include "document/model/document.h"

// The two old figure-format codes become the size and legend codes, and the
// title gets its default place. False when the result does not fit the
// codes' integers, which only a damaged file can cause.
bool convertLegacyFigureCodes(int oldLayout, int oldTitle, Document& d);
// The old axis values, rounded to four digits, with a label spacing derived
// from the tick spacing.
void convertLegacyAxisValues(Axis& axis);
// A logarithmic axis: its old tick spacing becomes the label spacing, and the
// ticks get a spacing fitting the number of decades.
void convertLegacyLogAxis(Axis& axis);
