#pragma once
// PNG files of pictures with few colours: palette images, and the grey
// pages of the printer. They are written for speed, as snaps, exports and
// pages are written far more often than they are kept: no filtering, and a
// deflate stream that knows only the repeats such pictures are made of.
// The files stay lossless.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

inline constexpr int PNG_PALETTE_MAX_COLOURS = 256;

struct PalettePicture {
    int width_dots = 0;
    int height_dots = 0;
    // 0x00RRGGBB of each index, 1 to 256 entries.
    std::vector<uint32_t> palette;
    // One index a dot, width_dots a row, row by row; every index lies
    // within the palette.
    const uint8_t* indices = nullptr;
    // Each dot becomes scale by scale dots of the file.
    int scale = 1;
};

// Takes the file's bytes in order; false stops the write.
using PngByteSink = std::function<bool(const uint8_t* bytes, size_t size)>;

// Empty on success, else a one-line reason.
std::string png_write_palette(const PalettePicture& picture, const PngByteSink& sink);

// A page of black and white dots, one byte a dot (non-zero: black), as a
// 1-bit grey PNG that states its resolution; empty for an empty page.
std::string png_black_on_white(const uint8_t* dots, int width_dots, int height_dots, int dpi_x, int dpi_y);

// The palette of the colours that 0x00RRGGBB pixels hold, in the order they
// first appear, and each pixel's index into it; false when there are more
// than 256 colours.
bool png_index_colours(const uint32_t* pixels, size_t count, std::vector<uint32_t>& palette,
                       std::vector<uint8_t>& indices);
