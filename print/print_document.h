#pragma once
// The one printing procedure: it starts the selected printer and prints what
// the current screen is about, the listing of the data sheet, the results or
// the estimates, or the hard copy of the graph.

struct PrintSettings;

// Shows the busy message while it prints and while it waits for the printer
// to finish, and a message on line 25 when the printer cannot be started or
// the job did not reach it; sets cancelled when ESC stopped a picture.
void PrintDocument(PrintSettings& printSettings);
