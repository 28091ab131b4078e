#include "print/raster_lips.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "document/model/app_state.h"
#include "platform/keyboard.h"
#include "print/print_channel.h"
#include "print/print_document_commands.h"

namespace {

const std::string ESC = "\x1b";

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

void RasterLips(int& start, int& rows, int16_t printFlags) {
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
