#pragma once
// The command sets of the three printers the program drives. Each print picks
// one by the printer number of printFlags; nothing of it is kept between
// prints.

#include <array>
#include <cstdint>
#include <string_view>

enum class Printer : int16_t { PcPr201 = 1, EscP = 2, Lips = 3 };

inline constexpr int PRINT_SIZE_COUNT = 3;

struct PrinterCommandSet {
    std::string_view start;
    std::string_view end;
    // By figure size index: normal, first and second reduction.
    std::array<std::string_view, PRINT_SIZE_COUNT> size;
    std::array<int, PRINT_SIZE_COUNT> lineWidth_chars;
};

// Bits 0-1 of printFlags; a word without a printer (0) counts as the
// PC-PR201, the printer the program starts with.
Printer printerOf(int16_t printFlags);
// Bits 2-3 of printFlags, held to the three sizes there are.
int sizeIndexOf(int16_t printFlags);

const PrinterCommandSet& printerCommandSet(Printer printer);
