#pragma once
// Text line 25 carries the questions and messages, each centred in a line
// of 80 columns.

#include <string>
#include <string_view>

constexpr int MESSAGE_LINE_ROW = 25;

// Column where a text of length_bytes starts when centred: 40 - length / 2,
// a half rounded to the even column. A text wider than the line starts at 1.
int messageStartColumn(int length_bytes);
// The full 80-column line with text centred in it and spaces around.
std::string centredMessageLine(std::string_view text);

// Line 25 as 80 spaces in colour, the ground of every message and key bar.
void clearMessageLine(int colour = 1);
