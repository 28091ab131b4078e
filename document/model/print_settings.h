#pragma once
// The print settings of the run. Start-up fills the record and the main loop
// hands it to the screens that print; the print dialog and printing use only
// printFlags, the rest keeps the values start-up gives the record.

#include <array>
#include <cstdint>

// printFlags: bits 0-1 printer (1 PC-PR201, 2 ESC/P, 3 LIPS), bits 2-3 figure
// size index x 4, 16 file name, 32 date, 64 formulas, 128 comments.
struct PrintSettings {
    int16_t printFlags = 1;
    int16_t secondWord = 0;
    std::array<float, 3> values{8.0f, 0.0f, 624.0f};
};
