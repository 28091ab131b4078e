#pragma once
// PNG files of pictures with few colours: palette images, written for speed
// (no filtering, fast deflate) as both the snaps and the export are written
// far more often than they are kept. The files stay lossless.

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

// The palette of the colours that 0x00RRGGBB pixels hold, in the order they
// first appear, and each pixel's index into it; false when there are more
// than 256 colours.
bool png_index_colours(const uint32_t* pixels, size_t count, std::vector<uint32_t>& palette,
                       std::vector<uint8_t>& indices);
