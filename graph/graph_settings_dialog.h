#pragma once
// The form "作図条件設定": graph texts, comments, legend, the style of every
// series and the scales of the three axes.

// Sets cancelled to 0 when the graph is to be drawn now (f･1 and the axes
// passed their checks) and to -1 otherwise. f･1 and f･5 write the settings
// into the document; ESC leaves it as it was.
void GraphSettingsDialog();
