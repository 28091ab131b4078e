#pragma once

#include <string_view>

// Switches the Kanji input front end: "ON" or "OFF" in either case; any
// other command does nothing.
void FepControl(std::string_view command);
