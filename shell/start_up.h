#pragma once
// Everything the program does once before the main loop.

#include <cstdint>

#include "document/model/print_settings.h"

// Sets up the screen and every setting, reads the options, checks the file
// named at start and returns the first mode: 26 with a readable file, 1 with
// -X, otherwise the choice of the title screen (1 or 6).
int16_t StartUp(PrintSettings& printSettings);
