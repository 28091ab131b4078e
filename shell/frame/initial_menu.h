#pragma once
// The reduced bar offered while no document is open: new, load, load and draw.

#include <cstdint>

// Returns 1, 6 or 16; ESC ends the program at once, as nothing can be lost.
int16_t InitialMenu();
