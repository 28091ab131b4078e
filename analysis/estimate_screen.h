#pragma once
// The estimate screen: values of each series' chosen formula at typed X
// values, one line per X like a paper tape, the chosen formulas below them,
// and a dialog to choose other formulas.

#include "analysis/data_sheet_services.h"

struct PrintSettings;

// Runs until the user leaves for another mode; nextMode tells which (unless
// the program has ended from the screen). The graph settings dialog and
// printing are handed in as for the data sheet.
void EstimateScreen(PrintSettings& printSettings, const SheetServices& services = {});
