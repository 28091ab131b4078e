#pragma once
// The frame of every text screen: line 1 with the program, the screen and
// the document's file; the clock and the key bars of line 25.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The name of the screen of a mode code; empty for a code without one.
std::string screenName(int16_t mode);

// Draws nothing while the graph is on the screen (mode 5 or 15), so the graph
// keeps the whole screen. showFileName 1 adds fileName at column 30.
void ShowTitleLine(int16_t mode, int16_t showFileName);

// The clock in the middle of line 25: hours and minutes with a blinking colon.

// The handler of the bars: it leaves the cursor on the clock and the bar's
// colour selected, so it may only run while a bar waits for a key.
void ShowClock();

// The handler of the editing screens: the cursor goes back where it was and
// the normal text colour is selected, in which the field editor redraws.
void ShowClockKeepCursor();

// Drawing helpers shared by the key bars of line 25.
constexpr int KEY_BAR_ROW = 25;

// The clock's place in the bar, drawn without touching the cursor's visibility.
void drawBarClock();

// The ten labels of f･1 to f･10 in the machine's function-key layout, in
// reverse; each label is six columns wide.
using KeyLabels = std::array<std::string_view, 10>;
void drawKeyLabels(int colour, const KeyLabels& labels);
// The same with the brackets that group the keys.
void drawKeyBoxes(int colour, const KeyLabels& labels);

// The key bar of the data sheet and the estimate screen, with its clock.

// Also installs the editing clock as the minute event and enables it.
void ShowEditKeyBar();
