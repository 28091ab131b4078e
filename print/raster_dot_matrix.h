#pragma once
// The bit image of the PC-PR201 and ESC/P printers: bands of 8, 16 or 24
// rows, each column of a band sent as one to three bytes of vertical dots.

#include <cstdint>
#include <string>

#include "print/hard_copy_dots.h"

struct DotMatrixFormat {
    int bandHeight_dots = 8;
    int bytesPerColumn = 1;
    bool topDotInBit7 = false;  // ESC/P; the PC-PR201 has its top dot in bit 0
    std::string bandHeader;
    std::string setUp;   // before the first band
    std::string finish;  // after the last band, also after ESC
};

// The format of the printer and figure size of printFlags (printer 3 has
// its own sender and gets the PC-PR201 format here).
DotMatrixFormat dotMatrixFormat(int16_t printFlags);

// One band from row y0 down: header, the bytes of the 624 columns, CR LF.
std::string dotMatrixBand(const BlackDots& dots, int y0, const DotMatrixFormat& format);

// Sends rows start to start + rows of the window. start and rows are held
// to the plane in place. ESC between two bands stops the picture and sets
// cancelled; the finish is still sent.
void RasterDotMatrix(int& start, int& rows, int16_t printFlags);
