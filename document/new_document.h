#pragma once
// Starting over: a new document with default names and styles, or, keeping
// the settings, only an empty table.

// keepSettings false: a new document (mode 1); true: the data is cleared and
// everything else stays (mode 11).
void newDocument(bool keepSettings);
