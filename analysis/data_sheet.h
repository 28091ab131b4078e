#pragma once
// The data sheet: the screen on which the table is typed and corrected.

#include "analysis/data_sheet_services.h"

struct PrintSettings;

// Runs until the user leaves for another mode; nextMode tells which (unless
// the program has ended from the sheet).
void DataSheet(PrintSettings& printSettings, const SheetServices& services = {});
