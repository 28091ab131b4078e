#pragma once
// Drawing helpers shared by the key bars of line 25.

#include <string_view>

constexpr int KEY_BAR_ROW = 25;
constexpr int REVERSE = 8;

void writeAt(int row, int column, int colour, std::string_view text);
// Line 25 as 80 spaces in colour 1, the ground every bar is drawn on.
void clearKeyBarLine();
// The clock's place in the bar, drawn without touching the cursor's visibility.
void drawBarClock();
