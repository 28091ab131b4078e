#pragma once
// The one printing procedure: it starts the selected printer and prints what
// the current screen is about, the listing of the data sheet, the results or
// the estimates, or the hard copy of the graph.

struct PrintSettings;

// Shows a message on line 25 when the printer cannot be started, and the
// busy message while it prints; sets cancelled when ESC stopped a picture.
void PrintDocument(PrintSettings& printSettings);
