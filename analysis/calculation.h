#pragma once
// The calculation the table still owes: fits, best formulas, statistics and
// graph presets, each when its bit of recalcFlags is set, in that order.

#include "document/model/app_state.h"
#include "document/model/document.h"

// Works off state.recalcFlags on the document, then clears the flags and
// errorFlag: a numeric fault only leaves its target as it was and is never
// reported to the user. No screen output.
void calculateOwed(Document& d, AppState& state);
