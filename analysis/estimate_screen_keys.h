#pragma once
// The keys that end the edit of the typed X and what the estimate screen
// makes of them.

#include <cstdint>

#include "platform/keyboard.h"

enum class EstimateKey {
    Other,     // the X is edited again
    Estimate,  // Enter and down
    New,       // f･1 and SHIFT+f･1, mode 1 or 11
    FileName,
    FormulaChoice,
    GraphSettings,
    Print,
    LeaveFor,  // f･2, f･3, f･6, f･7 and SHIFT+f･5 to SHIFT+f･7, to mode
    Escape,
    Copy,  // the formulas and the estimates of the visit onto the clipboard
};

struct EstimateCommand {
    EstimateKey key = EstimateKey::Other;
    int16_t mode = 0;      // the mode it leaves for
    int16_t saveMode = 0;  // New: the mode that saves first
};

EstimateCommand estimateCommandOf(const Key& key);
