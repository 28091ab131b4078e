#include "platform/png_palette.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct Encoder {
    const PngByteSink* sink = nullptr;
    char message[256] = {};
    std::jmp_buf jump;
};

void encoder_fail(png_structp png, png_const_charp message) {
    auto* encoder = static_cast<Encoder*>(png_get_error_ptr(png));
    std::snprintf(encoder->message, sizeof encoder->message, "%s", message);
    std::longjmp(encoder->jump, 1);
}

void encoder_warn(png_structp, png_const_charp) {}

void encoder_write(png_structp png, png_bytep data, size_t size) {
    auto* encoder = static_cast<Encoder*>(png_get_io_ptr(png));
    if (!(*encoder->sink)(data, size)) png_error(png, "write failed");
}

void encoder_flush(png_structp) {}

// The fewest bits a dot that still tell every colour apart.
int bit_depth_for(size_t colours) {
    if (colours <= 2) return 1;
    if (colours <= 4) return 2;
    if (colours <= 16) return 4;
    return 8;
}

// Dots of a byte each packed to depth bits (1, 2 or 4), leftmost highest,
// as PNG rows hold them. The loops of one depth each let the compiler do
// many dots at once, where libpng's own packing takes them one by one.
void pack_row(const png_byte* dots, size_t count, int depth, png_byte* packed) {
    const size_t per_byte = static_cast<size_t>(8 / depth);
    const size_t whole = count / per_byte;
    if (depth == 4) {
        size_t i = 0;
        if constexpr (std::endian::native == std::endian::little) {
            // Eight dots at a time, as one word: each pair's second dot joins
            // the first, moved up a nibble, and the four pairs close ranks.
            // The dots are below 16 at this depth, so no nibble spills over.
            for (; i + 4 <= whole; i += 4) {
                uint64_t word = 0;
                std::memcpy(&word, dots + 2 * i, sizeof word);
                word = (word << 4 | word >> 8) & 0x00FF00FF00FF00FFu;
                word = (word | word >> 8) & 0x0000FFFF0000FFFFu;
                const auto pairs = static_cast<uint32_t>(word | word >> 16);
                std::memcpy(packed + i, &pairs, sizeof pairs);
            }
        }
        for (; i < whole; ++i) packed[i] = static_cast<png_byte>(dots[2 * i] << 4 | dots[2 * i + 1]);
    } else if (depth == 2) {
        for (size_t i = 0; i < whole; ++i) {
            const png_byte* d = dots + 4 * i;
            packed[i] = static_cast<png_byte>(d[0] << 6 | d[1] << 4 | d[2] << 2 | d[3]);
        }
    } else {
        for (size_t i = 0; i < whole; ++i) {
            const png_byte* d = dots + 8 * i;
            packed[i] = static_cast<png_byte>(d[0] << 7 | d[1] << 6 | d[2] << 5 | d[3] << 4 | d[4] << 3 |
                                              d[5] << 2 | d[6] << 1 | d[7]);
        }
    }
    if (count % per_byte == 0) return;
    int last = 0;
    for (size_t k = 0; k < count % per_byte; ++k) {
        last |= dots[whole * per_byte + k] << (8 - depth * static_cast<int>(k + 1));
    }
    packed[whole] = static_cast<png_byte>(last);
}

// Only plain data lives here, as longjmp skips destructors; the rows are
// the caller's.
bool encode(Encoder& encoder, const PalettePicture& picture, png_byte* wide_row, png_byte* packed_row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &encoder, encoder_fail, encoder_warn);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(encoder.jump) != 0) {
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &encoder, encoder_write, encoder_flush);
    const int scale = picture.scale;
    const auto width = static_cast<png_uint_32>(picture.width_dots * scale);
    const auto height = static_cast<png_uint_32>(picture.height_dots * scale);
    const int depth = bit_depth_for(picture.palette.size());
    png_set_IHDR(png, info, width, height, depth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color colours[PNG_PALETTE_MAX_COLOURS];
    for (size_t i = 0; i < picture.palette.size(); ++i) {
        const uint32_t rgb = picture.palette[i];
        colours[i] = png_color{static_cast<png_byte>(rgb >> 16), static_cast<png_byte>(rgb >> 8),
                               static_cast<png_byte>(rgb)};
    }
    png_set_PLTE(png, info, colours, static_cast<int>(picture.palette.size()));
    // Filters buy a palette picture of flat areas almost nothing, and the
    // fastest deflate level loses only a few per cent of size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < picture.height_dots; ++y) {
        const png_byte* source = picture.indices + static_cast<size_t>(y) * picture.width_dots;
        const png_byte* row = source;
        if (scale > 1) {
            for (int x = 0; x < picture.width_dots; ++x) {
                for (int k = 0; k < scale; ++k) wide_row[x * scale + k] = source[x];
            }
            row = wide_row;
        }
        if (depth < 8) {
            pack_row(row, width, depth, packed_row);
            row = packed_row;
        }
        for (int k = 0; k < scale; ++k) png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

std::string png_write_palette(const PalettePicture& picture, const PngByteSink& sink) {
    if (picture.width_dots <= 0 || picture.height_dots <= 0 || picture.scale < 1 ||
        picture.indices == nullptr)
        return "empty picture";
    if (picture.palette.empty() || picture.palette.size() > PNG_PALETTE_MAX_COLOURS) return "bad palette";
    std::vector<png_byte> wide_row(static_cast<size_t>(picture.width_dots) *
                                   static_cast<size_t>(picture.scale));
    std::vector<png_byte> packed_row(wide_row.size());
    Encoder encoder;
    encoder.sink = &sink;
    if (!encode(encoder, picture, wide_row.data(), packed_row.data()))
        return encoder.message[0] != '\0' ? std::string(encoder.message) : "out of memory";
    return "";
}

bool png_index_colours(const uint32_t* pixels, size_t count, std::vector<uint32_t>& palette,
                       std::vector<uint8_t>& indices) {
    palette.clear();
    indices.assign(count, 0);
    // Neighbouring dots mostly share a colour, so the last one is tried
    // first and the short palette searched only on a change.
    uint32_t last_colour = 0;
    uint8_t last_index = 0;
    bool any = false;
    for (size_t i = 0; i < count; ++i) {
        const uint32_t colour = pixels[i];
        if (!any || colour != last_colour) {
            size_t found = 0;
            while (found < palette.size() && palette[found] != colour) ++found;
            if (found == palette.size()) {
                if (palette.size() == PNG_PALETTE_MAX_COLOURS) return false;
                palette.push_back(colour);
            }
            last_colour = colour;
            last_index = static_cast<uint8_t>(found);
            any = true;
        }
        indices[i] = last_index;
    }
    if (palette.empty()) palette.push_back(0);
    return true;
}
