#pragma once
// Line 1 of every text screen: the program, the screen and the document's file.

#include <cstdint>
#include <string>

// The name of the screen of a mode code; empty for a code without one.
std::string screenName(int16_t mode);

// Draws nothing while the graph is on the screen (mode 5 or 15), so the graph
// keeps the whole screen. showFileName 1 adds fileName at column 30.
void ShowTitleLine(int16_t mode, int16_t showFileName);
