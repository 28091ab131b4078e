#pragma once
// Reading the text screen back as the program's own bytes, for the tests of
// every screen.

#include <string>

#include "platform/text_screen.h"

// All 80 columns of a row; a two-byte character is taken once, from its
// first column.
inline std::string screenRowBytes(int row) {
    std::string text;
    for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
        const int code = console_char_at(row, col);
        if (code < 0) continue;
        if (code > 0xFF) text.push_back(static_cast<char>(code >> 8));
        text.push_back(static_cast<char>(code & 0xFF));
    }
    return text;
}

// The same without its trailing blanks.
inline std::string screenRowTrimmed(int row) {
    const std::string text = screenRowBytes(row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}
