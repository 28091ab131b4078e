#pragma once

#include <cstdint>
#include <string>

// Shows message framed as "---  message  ---", blinking and centred on line
// 25, and returns at once; it stays until line 25 is written again. message
// receives the framed text.
void ShowBusy(std::string& message, int16_t colour);
