#pragma once
// The data file named at start: whether it can be opened, where, and what
// to do when it cannot.

#include <string>

// Leaves the path that opened in startFileName, or startFileName empty when
// the user starts without the file; Q on a question ends the program.
void checkStartFile(const std::string& text);
