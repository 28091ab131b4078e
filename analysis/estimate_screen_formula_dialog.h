#pragma once
// The dialog in which the user picks another formula for each series in use.

#include <string_view>

// Sets cancelled to 0 when accepted with f･1, which makes the choices the
// series' formulas, and to -1 when left with ESC. The screen under the
// dialog is put back either way.
void FormulaDialog(std::string_view activeSeries);
