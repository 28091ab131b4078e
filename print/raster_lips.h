#pragma once
// The bit image of the LIPS printers: one raster row at a time, each the 78
// plane bytes of the printed window, scaled by the printer's resolution.

#include <cstdint>
#include <string>

#include "print/hard_copy_dots.h"

inline constexpr int LIPS_ROW_BYTES = 78;

// Position, image size and resolution, sent before the first row.
std::string lipsImageStart(int sizeIndex, int rowCount);
// One row: the raster command and the bytes of dots x = 8 to 631.
std::string lipsRow(const BlackDots& dots, int y);
// Back to the left edge and down past the picture, also after ESC.
std::string lipsImageEnd(int sizeIndex, int rowCount);

// Sends rows start to start + rows of the window; start is held to the
// plane in place. ESC between two rows stops the picture and sets cancelled.
void RasterLips(int& start, int& rows, int16_t printFlags);
