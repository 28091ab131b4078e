#include <algorithm>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

using namespace gfx_detail;

namespace {

constexpr int IMAGE_PLANES = 4;

size_t plane_row_bytes(int width_dots) {
    return static_cast<size_t>((width_dots + 7) / 8);
}

// Rows the image really holds: a bitmap cut short is drawn as far as its
// bytes reach instead of being read past its end.
int complete_rows(const GfxImage& image) {
    if (image.width_dots <= 0 || image.height_dots <= 0) return 0;
    const size_t stride = plane_row_bytes(image.width_dots) * IMAGE_PLANES;
    return static_cast<int>(std::min(static_cast<size_t>(image.height_dots), image.rows.size() / stride));
}

bool inside(const GfxImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width_dots && y < complete_rows(image);
}

size_t byte_index(const GfxImage& image, int x, int y, int plane) {
    const size_t bytes = plane_row_bytes(image.width_dots);
    return (static_cast<size_t>(y) * IMAGE_PLANES + static_cast<size_t>(plane)) * bytes +
           static_cast<size_t>(x / 8);
}

int colour_at(const GfxImage& image, int x, int y) {
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x % 8));
    int colour = 0;
    for (int plane = 0; plane < IMAGE_PLANES; ++plane) {
        if (image.rows[byte_index(image, x, y, plane)] & mask) colour |= 1 << plane;
    }
    return colour;
}

uint8_t combine(uint8_t under, int colour, PutMode mode) {
    switch (mode) {
        case PutMode::Or:
            return static_cast<uint8_t>(under | colour);
        case PutMode::Xor:
            return static_cast<uint8_t>(under ^ colour);
        case PutMode::Replace:
            break;
    }
    return static_cast<uint8_t>(colour);
}

}  // namespace

GfxImage gfx_image_make(int width_dots, int height_dots) {
    GfxImage image;
    if (width_dots <= 0 || height_dots <= 0) return image;
    image.width_dots = width_dots;
    image.height_dots = height_dots;
    image.rows.assign(plane_row_bytes(width_dots) * IMAGE_PLANES * static_cast<size_t>(height_dots), 0);
    return image;
}

void gfx_image_set(GfxImage& image, int x, int y, int colour) {
    if (!inside(image, x, y)) return;
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x % 8));
    for (int plane = 0; plane < IMAGE_PLANES; ++plane) {
        uint8_t& byte = image.rows[byte_index(image, x, y, plane)];
        byte = (colour >> plane) & 1 ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
    }
}

int gfx_image_get(const GfxImage& image, int x, int y) {
    if (!inside(image, x, y)) return -1;
    return colour_at(image, x, y);
}

void gfx_put(int x, int y, const GfxImage& image, PutMode mode) {
    const Dot at = to_device(x, y);
    const Rect& clip = state().clip;
    const int rows = complete_rows(image);
    if (rows == 0 || clip.empty()) return;
    const int64_t first_col = std::max<int64_t>(0, clip.left - at.x);
    const int64_t last_col = std::min<int64_t>(image.width_dots - 1, clip.right - at.x);
    const int64_t first_row = std::max<int64_t>(0, clip.top - at.y);
    const int64_t last_row = std::min<int64_t>(rows - 1, clip.bottom - at.y);
    uint8_t* page = shown_page();
    // A replacing put is its box cleared and its set dots on top; the other
    // modes change only the set dots.
    if (mode == PutMode::Replace && first_row <= last_row && first_col <= last_col) {
        record_fill(at.x + first_col, at.y + first_row, at.x + last_col, at.y + last_row, 0);
    }
    for (int64_t r = first_row; r <= last_row; ++r) {
        const int64_t row_start = (at.y + r) * GFX_WIDTH_DOTS + at.x;
        for (int64_t c = first_col; c <= last_col; ++c) {
            uint8_t& dot = page[row_start + c];
            const int colour = colour_at(image, static_cast<int>(c), static_cast<int>(r));
            dot = combine(dot, colour, mode);
            if (colour != 0) record_dot(at.x + c, at.y + r, dot);
        }
    }
    if (first_row <= last_row && first_col <= last_col) mark_changed();
}
