#pragma once
// The data sheet opens the graph settings dialog and prints, both of which
// live in layers above it. The main loop hands them in, so every include
// still points downward. A routine left empty is one the program does not
// have yet: the dialog then counts as cancelled and printing prints nothing.

#include <string_view>

struct PastedTable;
struct PrintSettings;

struct SheetServices {
    // Leaves cancelled set as the dialog was left.
    void (*graphSettingsDialog)() = nullptr;
    void (*printDocument)(PrintSettings& printSettings) = nullptr;
    // Reads a pasted text with the text import's rules.
    PastedTable (*readPastedTable)(std::string_view text) = nullptr;
};
