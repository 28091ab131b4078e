#pragma once
// The one-line key menu on line 25 from which every command is chosen.

#include <cstdint>

// Returns the mode code of the chosen command, or ends the program when the
// user confirms quitting.
int16_t CommandBar();
