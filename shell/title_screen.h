#pragma once
// The title screen with its logo and the three-choice menu, on which the
// user can also try the colour schemes.

#include <cstdint>

// Returns 1 (new input) or 6 (load a file); the third choice ends the program.
int16_t TitleScreen();
