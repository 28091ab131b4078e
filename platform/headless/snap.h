#pragma once
// Snaps of the machine's screen: what a headless run leaves for its checks.

#include <string>

// The text screen as UTF-8, one line per text row with trailing blanks
// removed.
std::string snap_text();
// One colour code character per cell (0-9, A-V), then the cursor line
// "cursor ROW COL on|off FIRST LAST".
std::string snap_attributes();

// Writes PATH.txt, PATH.attr.txt and PATH.png; false with a message in
// error when a file cannot be written.
bool snap_write(const std::string& path, std::string& error);
