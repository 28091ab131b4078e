#pragma once
// The procedure that runs for the whole life of the program, and the screen
// it runs for each mode code.

#include <cstdint>

#include "document/model/print_settings.h"

// Never returns: the program ends from the bars, the title screen or a save
// before quitting.
[[noreturn]] void MainLoop();

// What the main loop does for each mode code.
using ModeProcedure = void (*)(PrintSettings& printSettings);

struct ModeEntry {
    int16_t code = 0;
    ModeProcedure run = nullptr;
};

// The entry of a mode code; nullptr for a code no screen stores.
const ModeEntry* findMode(int16_t code);
