#pragma once
// Reading the text screen back as the program's own bytes, for the tests of
// every screen.

#include <sstream>
#include <string>

#include "platform/text_screen.h"

// The bytes shown from (row, col) over count columns; a second half read
// back from the screen adds nothing, its first half brought both bytes.
inline std::string screenText(int row, int col, int count) {
    std::string text;
    for (int c = col; c < col + count; ++c) {
        const int code = console_char_at(row, c);
        if (code < 0) continue;
        if (code > 0xFF) text.push_back(static_cast<char>(code >> 8));
        text.push_back(static_cast<char>(code & 0xFF));
    }
    return text;
}

// All 80 columns of a row.
inline std::string screenRowBytes(int row) {
    return screenText(row, 1, CONSOLE_COLUMNS);
}

// The same without its trailing blanks.
inline std::string screenRowTrimmed(int row) {
    const std::string text = screenRowBytes(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Line n (from 1) of a text, as a dump of the screen or the clipboard holds
// it; empty past its end.
inline std::string lineOf(const std::string& text, int n) {
    std::istringstream in(text);
    std::string line;
    for (int i = 0; i < n && std::getline(in, line); ++i) {
    }
    return line;
}
