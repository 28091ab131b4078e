#include "print/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "document/model/app_state.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "print/print_document.h"

namespace {

constexpr int COLOUR_BIT_3 = 3;
const std::string ESC = "\x1b";

// The printers count in whole dots and round halves to even, as the
// program's number conversions do.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

std::string digits(int value, int width) {
    char text[16] = {};
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// The margins centre the 624 dots on the paper: the PC-PR201 counts its
// left margin in characters of 16 dots, or 32 when the picture is halved.
DotMatrixFormat pcPr201Format(bool reduced) {
    DotMatrixFormat f;
    f.bandHeight_dots = reduced ? 16 : 8;
    f.bytesPerColumn = reduced ? 2 : 1;
    f.topDotInBit7 = false;
    f.bandHeader = ESC + (reduced ? "I" : "S") + digits(HARD_COPY_WIDTH_DOTS, 4);
    const int margin = roundHalfEven(39.0 - HARD_COPY_WIDTH_DOTS / (reduced ? 32.0 : 16.0));
    f.setUp = ESC + "N" + ESC + "!" + ESC + "T16" + ESC + "D" + ESC + "L" + digits(margin, 3);
    f.finish = ESC + "M" + ESC + "A" + ESC + "L000";
    return f;
}

// ESC/P: 24-dot triple density; the header carries the column count low
// byte first. The bands are fed 24/180 inch apart, their own height: at the
// 1/8 inch of ESC "0" every band would print a dot and a half over the last.
DotMatrixFormat escPFormat() {
    DotMatrixFormat f;
    f.bandHeight_dots = 24;
    f.bytesPerColumn = 3;
    f.topDotInBit7 = true;
    f.bandHeader = ESC + "*" + static_cast<char>(39) + static_cast<char>(HARD_COPY_WIDTH_DOTS & 0xFF) +
                   static_cast<char>(HARD_COPY_WIDTH_DOTS >> 8);
    const int margin = roundHalfEven(41.0 - HARD_COPY_WIDTH_DOTS / 32.0);
    f.setUp = ESC + "l" + static_cast<char>(margin) + ESC + "3" + static_cast<char>(24);
    f.finish = ESC + "2" + ESC + "l" + static_cast<char>(1);
    return f;
}

struct LipsScale {
    std::string_view position;
    std::string_view resolution;
    int rowsPerLine = 13;  // how many image rows the printer's line feed covers
};

// The reductions print the same dots at a higher resolution, so the picture
// moves right by the margin the smaller image needs to stay centred.
constexpr std::array<LipsScale, PRINT_SIZE_COUNT> SCALES{{
    {"0", "80", 13},
    {"13", "120", 20},
    {"26", "240", 39},
}};

const LipsScale& scaleOf(int sizeIndex) {
    return SCALES[static_cast<std::size_t>(std::clamp(sizeIndex, 0, PRINT_SIZE_COUNT - 1))];
}

}  // namespace

bool BlackDots::black(int x, int y) const {
    if (x < 0 || x >= GFX_WIDTH_DOTS) return false;
    return (byte(y, x / 8) & (0x80 >> (x % 8))) != 0;
}

uint8_t BlackDots::byte(int y, int index) const {
    if (y < 0 || index < 0 || index >= GFX_PLANE_BYTES_PER_ROW) return 0;
    const auto at = static_cast<std::size_t>(y) * GFX_PLANE_BYTES_PER_ROW + static_cast<std::size_t>(index);
    return at < bytes.size() ? bytes[at] : 0;
}

BlackDots readBlackDots() {
    return BlackDots{gfx_read_plane(COLOUR_BIT_3)};
}

DotMatrixFormat dotMatrixFormat(int16_t printFlags) {
    if (printerOf(printFlags) == Printer::EscP) return escPFormat();
    return pcPr201Format(sizeIndexOf(printFlags) != 0);
}

std::string dotMatrixBand(const BlackDots& dots, int y0, const DotMatrixFormat& format) {
    std::string band = format.bandHeader;
    band.reserve(band.size() + static_cast<std::size_t>(HARD_COPY_WIDTH_DOTS * format.bytesPerColumn) + 2);
    for (int x = HARD_COPY_LEFT_DOTS; x < HARD_COPY_LEFT_DOTS + HARD_COPY_WIDTH_DOTS; ++x) {
        for (int b = 0; b < format.bytesPerColumn; ++b) {
            unsigned value = 0;
            for (int k = 0; k < 8; ++k) {
                const int row = format.topDotInBit7 ? 7 - k : k;
                if (dots.black(x, y0 + 8 * b + row)) value |= 1u << k;
            }
            band.push_back(static_cast<char>(value));
        }
    }
    return band + "\r\n";
}

void RasterDotMatrix(int start, int rows, int16_t printFlags) {
    app.cancelled = 0;
    start = std::clamp(start, 0, HARD_COPY_HEIGHT_DOTS - 1);
    if (start + rows > HARD_COPY_HEIGHT_DOTS) rows = HARD_COPY_HEIGHT_DOTS - start;
    const DotMatrixFormat format = dotMatrixFormat(printFlags);
    const BlackDots dots = readBlackDots();
    printRaw(format.setUp);
    // The window runs from start to start + rows inclusive, so a band also
    // starts on its last row; at the foot of the plane that band is blank.
    for (int y0 = start; y0 <= start + rows; y0 += format.bandHeight_dots) {
        if (key_poll() == ESC) {
            app.cancelled = -1;
            break;
        }
        printRaw(dotMatrixBand(dots, y0, format));
    }
    printRaw(format.finish);
}

std::string lipsImageStart(int sizeIndex, int rowCount) {
    const LipsScale& scale = scaleOf(sizeIndex);
    return ESC + "[" + std::string(scale.position) + "`" + ESC + "[" + std::to_string(LIPS_ROW_BYTES) + ";" +
           std::to_string(rowCount) + ";" + std::string(scale.resolution) + "&u";
}

std::string lipsRow(const BlackDots& dots, int y) {
    std::string row =
        ESC + "[" + std::to_string(LIPS_ROW_BYTES) + ";" + std::to_string(LIPS_ROW_BYTES) + ".r";
    constexpr int firstByte = HARD_COPY_LEFT_DOTS / 8;
    for (int i = firstByte; i < firstByte + LIPS_ROW_BYTES; ++i)
        row.push_back(static_cast<char>(dots.byte(y, i)));
    return row;
}

std::string lipsImageEnd(int sizeIndex, int rowCount) {
    const int advance = rowCount / scaleOf(sizeIndex).rowsPerLine + 2;
    return ESC + "[1`" + ESC + "[" + std::to_string(advance) + "e";
}

void RasterLips(int start, int rows, int16_t printFlags) {
    app.cancelled = 0;
    start = std::clamp(start, 0, HARD_COPY_HEIGHT_DOTS - 1);
    // The window includes its last row, start + rows.
    const int rowCount = std::min(rows + 1, HARD_COPY_HEIGHT_DOTS - start);
    const int sizeIndex = sizeIndexOf(printFlags);
    const BlackDots dots = readBlackDots();
    printRaw(lipsImageStart(sizeIndex, rowCount));
    for (int y = start; y < start + rowCount; ++y) {
        if (key_poll() == ESC) {
            app.cancelled = -1;
            break;
        }
        printRaw(lipsRow(dots, y));
    }
    printRaw(lipsImageEnd(sizeIndex, rowCount));
}
