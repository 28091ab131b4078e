#pragma once
// Text line 25 carries the questions and messages, each centred in a line
// of 80 columns.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/print_outcome.h"

constexpr int MESSAGE_LINE_ROW = 25;

// Column where a text of length_bytes starts when centred: 40 - length / 2,
// a half rounded to the even column. A text wider than the line starts at 1.
int messageStartColumn(int length_bytes);
// The full 80-column line with text centred in it and spaces around.
std::string centredMessageLine(std::string_view text);

// Line 25 as 80 spaces in colour, the ground of every message and key bar.
void clearMessageLine(int colour = 1);

// Shows message framed as "---  message  ---", blinking and centred on line
// 25, and returns at once; it stays until line 25 is written again.
void ShowBusy(std::string_view message, int16_t colour);

// Shows message centred on line 25 in reverse video with two beeps, for two
// seconds or until a key is pressed, then clears the line. The key that cuts
// the wait short is taken, so it does not act again on the screen beneath.
void ShowError(std::string_view message, int16_t colour);

// Tells the user with ShowError when a print job did not reach the printer,
// in the one wording every print path uses; says nothing of a job that
// printed or that the user gave up.
void ShowPrintOutcome(PrintOutcome outcome, int16_t colour);
