#pragma once
// The confirmations of the command bar. Each stops the minute event first,
// because the bar's clock would move the cursor away from the question.

#include <cstdint>

// The quit question. Y ends the program; S asks for a save before quitting
// (the mode to return); any other answer redraws the bar and gives 0.
int16_t askQuit();

// Before a new document with unsaved changes: Y gives mode, S gives saveMode,
// any other answer redraws the bar and gives 0.
int16_t askBeforeNew(int16_t mode, int16_t saveMode);
