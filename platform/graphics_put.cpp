#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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

// The dots of one byte of each plane, spread out so that byte k of the
// result holds dot k's bit of that plane in bit 0.
constexpr std::array<uint64_t, 256> make_spread() {
    std::array<uint64_t, 256> spread{};
    for (int byte = 0; byte < 256; ++byte) {
        for (int k = 0; k < 8; ++k) {
            if ((byte >> (7 - k)) & 1) spread[static_cast<size_t>(byte)] |= uint64_t{1} << (8 * k);
        }
    }
    return spread;
}
constexpr std::array<uint64_t, 256> SPREAD = make_spread();

// One row of the image onto a row of the plane, a byte of each colour plane
// at a time. The set dots go to the record as runs of one colour, as dot
// after dot would have joined them.
template <PutMode mode>
void put_row(uint8_t* plane_row, const uint8_t* planes, size_t plane_bytes, int64_t first_col,
             int64_t last_col, int64_t left_x, int64_t y) {
    RowRuns runs(y);
    for (int64_t byte_start = first_col - first_col % 8; byte_start <= last_col; byte_start += 8) {
        const auto byte = static_cast<size_t>(byte_start / 8);
        // The dots of this byte inside the columns to draw, bit 7 leftmost.
        const int from = static_cast<int>(std::max<int64_t>(first_col - byte_start, 0));
        const int to = static_cast<int>(std::min<int64_t>(last_col - byte_start, 7));
        const auto columns = static_cast<uint8_t>((0xFFu >> from) & (0xFFu << (7 - to)));
        // Dots of colour 0 leave the plane as it is (a replacing put has
        // cleared them already), so only the set ones are visited.
        auto set = static_cast<uint8_t>((planes[byte] | planes[plane_bytes + byte] |
                                         planes[2 * plane_bytes + byte] | planes[3 * plane_bytes + byte]) &
                                        columns);
        if (set == 0) continue;
        const uint64_t colours = SPREAD[planes[byte]] | SPREAD[planes[plane_bytes + byte]] << 1 |
                                 SPREAD[planes[2 * plane_bytes + byte]] << 2 |
                                 SPREAD[planes[3 * plane_bytes + byte]] << 3;
        while (set != 0) {
            const int k = std::countl_zero(set);
            set = static_cast<uint8_t>(set & ~(0x80u >> k));
            const auto colour = static_cast<uint8_t>(colours >> (8 * k) & 15);
            const int64_t dot_x = left_x + byte_start + k;
            uint8_t& dot = plane_row[dot_x];
            dot = combine(dot, colour, mode);
            runs.add(dot_x, dot);
        }
    }
    runs.finish();
}

// The columns and rows of the image that fall inside the clipping.
struct PutBox {
    int64_t first_col = 0;
    int64_t last_col = -1;
    int64_t first_row = 0;
    int64_t last_row = -1;
};

// With no runs to record, the eight dots of a byte go at once: a dot of
// colour 0 changes nothing under OR and XOR, and a replacing put has cleared
// its box already. Near the plane's edges, and on a machine whose bytes run
// the other way, dot by dot.
template <PutMode mode>
void put_byte(uint8_t* plane_row, const uint8_t* planes, size_t plane_bytes, size_t byte, uint8_t columns,
              int64_t eight_x) {
    auto set = static_cast<uint8_t>((planes[byte] | planes[plane_bytes + byte] |
                                     planes[2 * plane_bytes + byte] | planes[3 * plane_bytes + byte]) &
                                    columns);
    if (set == 0) return;
    const uint64_t colours = SPREAD[planes[byte]] | SPREAD[planes[plane_bytes + byte]] << 1 |
                             SPREAD[planes[2 * plane_bytes + byte]] << 2 |
                             SPREAD[planes[3 * plane_bytes + byte]] << 3;
    if constexpr (std::endian::native == std::endian::little) {
        if (eight_x >= 0 && eight_x + 8 <= GFX_WIDTH_DOTS) {
            const uint64_t mine = colours & SPREAD[columns] * 0xFF;
            uint64_t under = 0;
            std::memcpy(&under, plane_row + eight_x, sizeof under);
            under = mode == PutMode::Xor ? under ^ mine : under | mine;
            std::memcpy(plane_row + eight_x, &under, sizeof under);
            return;
        }
    }
    while (set != 0) {
        const int k = std::countl_zero(set);
        set = static_cast<uint8_t>(set & ~(0x80u >> k));
        uint8_t& dot = plane_row[eight_x + k];
        dot = combine(dot, static_cast<uint8_t>(colours >> (8 * k) & 15), mode);
    }
}

// The rows of the image without a record, the edge columns masked once for
// the whole put; an image one byte wide, as markers are, in a plain loop.
template <PutMode mode>
void put_unrecorded(uint8_t* page, const GfxImage& image, Dot at, const PutBox& box) {
    const size_t plane_bytes = plane_row_bytes(image.width_dots);
    const auto first_byte = static_cast<size_t>(box.first_col / 8);
    const auto last_byte = static_cast<size_t>(box.last_col / 8);
    const auto first_mask = static_cast<uint8_t>(0xFFu >> (box.first_col % 8));
    const auto last_mask = static_cast<uint8_t>(0xFFu << (7 - box.last_col % 8));
    for (int64_t r = box.first_row; r <= box.last_row; ++r) {
        uint8_t* plane_row = page + (at.y + r) * GFX_WIDTH_DOTS;
        const uint8_t* planes = image.rows.data() + static_cast<size_t>(r) * IMAGE_PLANES * plane_bytes;
        if (mode == PutMode::Replace) {
            std::fill(plane_row + at.x + box.first_col, plane_row + at.x + box.last_col + 1, uint8_t{0});
        }
        if (first_byte == last_byte) {
            put_byte<mode>(plane_row, planes, plane_bytes, first_byte, first_mask & last_mask,
                           at.x + static_cast<int64_t>(first_byte) * 8);
            continue;
        }
        put_byte<mode>(plane_row, planes, plane_bytes, first_byte, first_mask,
                       at.x + static_cast<int64_t>(first_byte) * 8);
        for (size_t byte = first_byte + 1; byte < last_byte; ++byte) {
            put_byte<mode>(plane_row, planes, plane_bytes, byte, 0xFF, at.x + static_cast<int64_t>(byte) * 8);
        }
        put_byte<mode>(plane_row, planes, plane_bytes, last_byte, last_mask,
                       at.x + static_cast<int64_t>(last_byte) * 8);
    }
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
    const PutBox box{std::max<int64_t>(0, clip.left - at.x),
                     std::min<int64_t>(image.width_dots - 1, clip.right - at.x),
                     std::max<int64_t>(0, clip.top - at.y), std::min<int64_t>(rows - 1, clip.bottom - at.y)};
    if (box.first_row > box.last_row || box.first_col > box.last_col) return;
    uint8_t* page = shown_page();
    mark_changed();
    if (!state().records[0].complete) {
        switch (mode) {
            case PutMode::Replace:
                put_unrecorded<PutMode::Replace>(page, image, at, box);
                break;
            case PutMode::Or:
                put_unrecorded<PutMode::Or>(page, image, at, box);
                break;
            case PutMode::Xor:
                put_unrecorded<PutMode::Xor>(page, image, at, box);
                break;
        }
        return;
    }
    // A replacing put is its box cleared and its set dots on top; the other
    // modes change only the set dots.
    if (mode == PutMode::Replace) {
        record_fill(at.x + box.first_col, at.y + box.first_row, at.x + box.last_col, at.y + box.last_row, 0);
    }
    const size_t plane_bytes = plane_row_bytes(image.width_dots);
    for (int64_t r = box.first_row; r <= box.last_row; ++r) {
        uint8_t* plane_row = page + (at.y + r) * GFX_WIDTH_DOTS;
        const uint8_t* planes = image.rows.data() + static_cast<size_t>(r) * IMAGE_PLANES * plane_bytes;
        if (mode == PutMode::Replace) {
            std::fill(plane_row + at.x + box.first_col, plane_row + at.x + box.last_col + 1, uint8_t{0});
        }
        switch (mode) {
            case PutMode::Replace:
                put_row<PutMode::Replace>(plane_row, planes, plane_bytes, box.first_col, box.last_col, at.x,
                                          at.y + r);
                break;
            case PutMode::Or:
                put_row<PutMode::Or>(plane_row, planes, plane_bytes, box.first_col, box.last_col, at.x,
                                     at.y + r);
                break;
            case PutMode::Xor:
                put_row<PutMode::Xor>(plane_row, planes, plane_bytes, box.first_col, box.last_col, at.x,
                                      at.y + r);
                break;
        }
    }
}
