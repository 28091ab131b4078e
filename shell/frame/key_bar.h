#pragma once
// Drawing helpers shared by the key bars of line 25.

#include <array>
#include <string_view>

constexpr int KEY_BAR_ROW = 25;

// The clock's place in the bar, drawn without touching the cursor's visibility.
void drawBarClock();

// The ten key boxes of f･1 to f･10 in the machine's function-key layout,
// with the brackets that group them; each label is six columns wide.
using KeyLabels = std::array<std::string_view, 10>;
void drawKeyBoxes(int colour, const KeyLabels& labels);
