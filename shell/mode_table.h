#pragma once
// What the main loop does for each mode code.

#include <cstdint>

#include "document/model/print_settings.h"

using ModeProcedure = void (*)(PrintSettings& printSettings);

struct ModeEntry {
    int16_t code = 0;
    ModeProcedure run = nullptr;
};

// The entry of a mode code; nullptr for a code no screen stores.
const ModeEntry* findMode(int16_t code);
