#pragma once

#include <cstdint>
#include <string_view>

// Shows message centred on line 25 in reverse video with two beeps, for two
// seconds or until a key is pressed, then clears the line. The key that cuts
// the wait short is taken, so it does not act again on the screen beneath.
void ShowError(std::string_view message, int16_t colour);
