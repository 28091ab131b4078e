#pragma once
// The hard copy's picture as the printers take it. Colours 8 to 15 print
// black and all others white, which is exactly the plane of colour bit 3, so
// the plane is read once as bytes of eight dots and both raster senders work
// from it.
//
// The PC-PR201 and ESC/P printers take a bit image in bands of 8, 16 or 24
// rows, each column of a band sent as one to three bytes of vertical dots;
// the LIPS printers take one raster row at a time, each the 78 plane bytes
// of the printed window, scaled by the printer's resolution.

#include <cstdint>
#include <string>
#include <vector>

// The printed window of every row: 624 dots from x = 8, which leaves out the
// first and the last byte of the 80 bytes of a plane row.
inline constexpr int HARD_COPY_LEFT_DOTS = 8;
inline constexpr int HARD_COPY_WIDTH_DOTS = 624;
inline constexpr int HARD_COPY_HEIGHT_DOTS = 400;

struct BlackDots {
    std::vector<uint8_t> bytes;  // 80 a row, bit 7 the leftmost dot

    // False outside the plane, so a band that runs past the last row prints
    // white there.
    bool black(int x, int y) const;
    // Byte index (0 to 79) of row y; 0 outside the plane.
    uint8_t byte(int y, int index) const;
};

// The shown page as it stands.
BlackDots readBlackDots();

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

// Sends rows start to start + rows of the window, held to the plane. ESC between two bands stops the picture
// and sets cancelled; the finish is still sent.
void RasterDotMatrix(int start, int rows, int16_t printFlags);

inline constexpr int LIPS_ROW_BYTES = 78;

// Position, image size and resolution, sent before the first row.
std::string lipsImageStart(int sizeIndex, int rowCount);
// One row: the raster command and the bytes of dots x = 8 to 631.
std::string lipsRow(const BlackDots& dots, int y);
// Back to the left edge and down past the picture, also after ESC.
std::string lipsImageEnd(int sizeIndex, int rowCount);

// Sends rows start to start + rows of the window, held to the plane. ESC between two rows stops the picture
// and sets cancelled.
void RasterLips(int start, int rows, int16_t printFlags);
