#pragma once
// A table pasted from the desktop read with the text import's rules, for the
// data sheet.

#include <string_view>

#include "analysis/sheet_clipboard.h"

// Rows by line and cells by tab, or, without any tab, by the field rules of
// a text file (commas, semicolons with decimal commas, runs of blanks). A
// first line without a number before one with a number names the columns.
PastedTable readPastedTable(std::string_view text);
