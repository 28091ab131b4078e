#pragma once
// Drawing the graph settings form's fields and help lines on the text screen.

#include "graph/graph_settings_dialog_layout.h"

int graphSettingsFieldColour();

void showField(const GraphSettings& s, FormCursor c);
// Every field of the series in use and of the three axes.
void showAllFields(const GraphSettings& s);
// Row 22 is left alone when the field has no second line, so only a field
// that used it wipes it (blankSecondHelp).
void showHelp(const HelpLines& help);
void blankSecondHelp();
