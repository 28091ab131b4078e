#pragma once
// The data sheet: the screen on which the table is typed and corrected.

#include "analysis/data_sheet_services.h"

struct PrintSettings;

// Runs until the user leaves for another mode; nextMode tells which (unless
// the program has ended from the sheet).
void DataSheet(PrintSettings& printSettings, const SheetServices& services = {});

// Puts the working copy of a sheet being edited into the document, as
// leaving the sheet would; nothing when no sheet is open. For a run that
// ends without unwinding the sheet (its display went away) and must keep
// what was typed.
void writeBackOpenSheet();
