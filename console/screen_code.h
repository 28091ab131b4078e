#pragma once
// Writing back a character as the text screen reported it.

#include <string>

// The bytes of a character code read from the screen: two bytes for a code
// above 255, one byte otherwise.
std::string codeBytes(int code);
