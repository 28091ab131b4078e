#pragma once
// The form "印刷条件設定" over the graph: printer, figure size, what is
// printed with the figure, the file name and the five comment lines.

struct PrintSettings;

// f･1 stores the settings and sets cancelled to 0, so the graph is printed;
// f･5 stores them too but sets cancelled to -1; ESC stores nothing, gives
// the file name back and sets cancelled to -1. Only printFlags of the
// record is read and written.
void PrintSettingsDialog(PrintSettings& printSettings);
