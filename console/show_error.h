#pragma once

#include <cstdint>
#include <string_view>

#include "platform/print_outcome.h"

// Shows message centred on line 25 in reverse video with two beeps, for two
// seconds or until a key is pressed, then clears the line. The key that cuts
// the wait short is taken, so it does not act again on the screen beneath.
void ShowError(std::string_view message, int16_t colour);

// Tells the user with ShowError when a print job did not reach the printer,
// in the one wording every print path uses; says nothing of a job that
// printed or that the user gave up.
void ShowPrintOutcome(PrintOutcome outcome, int16_t colour);
