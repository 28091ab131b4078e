#include "platform/png_palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// ---- Check sums

constexpr std::array<uint32_t, 256> CRC_TABLE = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

uint32_t chunk_crc(const char* bytes, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) c = CRC_TABLE[(c ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

constexpr uint32_t ADLER_BASE = 65521;
// The most bytes whose sums cannot leave 32 bits before they are reduced.
constexpr size_t ADLER_BLOCK = 5552;

struct Adler32 {
    uint32_t a = 1;
    uint32_t b = 0;
    void add(const uint8_t* bytes, size_t size) {
        while (size > 0) {
            size_t block = size < ADLER_BLOCK ? size : ADLER_BLOCK;
            size -= block;
            // Eight bytes at a time, each weighted by how many of the eight
            // sums after it it is part of.
            for (; block >= 8; block -= 8, bytes += 8) {
                b += 8 * a + 8u * bytes[0] + 7u * bytes[1] + 6u * bytes[2] + 5u * bytes[3] + 4u * bytes[4] +
                     3u * bytes[5] + 2u * bytes[6] + bytes[7];
                a += 0u + bytes[0] + bytes[1] + bytes[2] + bytes[3] + bytes[4] + bytes[5] + bytes[6] +
                     bytes[7];
            }
            for (; block > 0; --block, ++bytes) {
                a += *bytes;
                b += a;
            }
            a %= ADLER_BASE;
            b %= ADLER_BASE;
        }
    }
    uint32_t value() const { return b << 16 | a; }
};

// ---- The deflate stream
//
// Pictures of graphs are flat colour: long runs of one byte along a row, and
// rows that repeat the row above. One block of deflate's fixed codes that
// knows only those two repeats, a byte back and a row back, packs them about
// as tightly as a general compressor, in a small part of its time.

constexpr size_t LONGEST_MATCH = 258;
constexpr size_t SHORTEST_MATCH = 3;
constexpr size_t DEFLATE_WINDOW = 32768;

// Bits as they go into the stream, first bit lowest.
struct Code {
    uint32_t bits = 0;
    int length = 0;
};

constexpr uint32_t reversed(uint32_t code, int length) {
    uint32_t out = 0;
    for (int i = 0; i < length; ++i) out |= ((code >> i) & 1u) << (length - 1 - i);
    return out;
}

// Huffman codes go into the stream highest bit first, hence reversed.
constexpr Code fixed_code(int symbol) {
    if (symbol < 144) return {reversed(0x30u + symbol, 8), 8};
    if (symbol < 256) return {reversed(0x190u + (symbol - 144), 9), 9};
    if (symbol < 280) return {reversed(static_cast<uint32_t>(symbol - 256), 7), 7};
    return {reversed(0xC0u + (symbol - 280), 8), 8};
}

constexpr std::array<Code, 257> LITERAL_CODES = [] {
    std::array<Code, 257> codes{};
    for (int symbol = 0; symbol <= 256; ++symbol) codes[static_cast<size_t>(symbol)] = fixed_code(symbol);
    return codes;
}();

// Each match length's code with its extra bits after it.
constexpr std::array<Code, LONGEST_MATCH + 1> LENGTH_CODES = [] {
    constexpr int BASE[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int EXTRA[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Code, LONGEST_MATCH + 1> codes{};
    for (int s = 0; s < 29; ++s) {
        const int last = s == 28 ? 258 : BASE[s + 1] - 1;
        for (int length = BASE[s]; length <= last; ++length) {
            const Code code = fixed_code(257 + s);
            codes[static_cast<size_t>(length)] = {
                code.bits | static_cast<uint32_t>(length - BASE[s]) << code.length, code.length + EXTRA[s]};
        }
    }
    return codes;
}();

Code distance_code(size_t distance) {
    constexpr uint32_t BASE[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int s = 29;
    while (BASE[s] > distance) --s;
    const int extra = s < 4 ? 0 : s / 2 - 1;
    return {reversed(static_cast<uint32_t>(s), 5) | static_cast<uint32_t>(distance - BASE[s]) << 5,
            5 + extra};
}

class BitStream {
public:
    explicit BitStream(std::string& out) : out_(out) {}
    void put(Code code) {
        bits_ |= static_cast<uint64_t>(code.bits) << count_;
        count_ += code.length;
        if (count_ >= 32) {
            const char bytes[4] = {static_cast<char>(bits_), static_cast<char>(bits_ >> 8),
                                   static_cast<char>(bits_ >> 16), static_cast<char>(bits_ >> 24)};
            out_.append(bytes, 4);
            bits_ >>= 32;
            count_ -= 32;
        }
    }
    // Pads the last byte with zero bits.
    void finish() {
        for (; count_ > 0; count_ -= 8, bits_ >>= 8) out_ += static_cast<char>(bits_);
        count_ = 0;
    }

private:
    std::string& out_;
    uint64_t bits_ = 0;
    int count_ = 0;
};

// Bytes from the start of a and b that are alike, at most limit.
size_t alike(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        uint64_t x = 0;
        uint64_t y = 0;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return n + static_cast<size_t>(std::countr_zero(x ^ y) / 8);
            break;
        }
    }
    while (n < limit && a[n] == b[n]) ++n;
    return n;
}

// Bytes from the start of a that equal byte, at most limit.
size_t run_of(const uint8_t* a, uint8_t byte, size_t limit) {
    const uint64_t eight = 0x0101010101010101u * byte;
    size_t n = 0;
    for (; n + 8 <= limit; n += 8) {
        uint64_t x = 0;
        std::memcpy(&x, a + n, 8);
        if (x != eight) {
            if constexpr (std::endian::native == std::endian::little)
                return n + static_cast<size_t>(std::countr_zero(x ^ eight) / 8);
            break;
        }
    }
    while (n < limit && a[n] == byte) ++n;
    return n;
}

// The image data of a PNG: filter byte 0 and the row's bytes, row after
// row, as one zlib stream.
class RowDeflater {
public:
    RowDeflater(std::string& out, size_t row_bytes)
        : stream_(out),
          out_(out),
          line_bytes_(row_bytes + 1),
          row_back_(distance_code(line_bytes_ <= DEFLATE_WINDOW ? line_bytes_ : 1)),
          line_(line_bytes_, 0),
          above_(line_bytes_, 0) {
        // Deflate with a 32 KiB window, no dictionary, fastest.
        out_ += static_cast<char>(0x78);
        out_ += static_cast<char>(0x01);
        // The last block and the only one, of the fixed codes.
        stream_.put(Code{0b011, 3});
    }
    uint8_t* row() { return line_.data() + 1; }
    void add_row() {
        const uint8_t* line = line_.data();
        const bool above = rows_ > 0 && line_bytes_ <= DEFLATE_WINDOW;
        size_t i = 0;
        while (i < line_bytes_) {
            const size_t limit = std::min(line_bytes_ - i, LONGEST_MATCH);
            const size_t run = rows_ > 0 || i > 0 ? run_of(line + i, i > 0 ? line[i - 1] : last_, limit) : 0;
            const size_t up = above ? alike(line + i, above_.data() + i, limit) : 0;
            if (run >= SHORTEST_MATCH && run >= up) {
                stream_.put(LENGTH_CODES[run]);
                stream_.put(BYTE_BACK);
                i += run;
            } else if (up >= SHORTEST_MATCH) {
                stream_.put(LENGTH_CODES[up]);
                stream_.put(row_back_);
                i += up;
            } else {
                stream_.put(LITERAL_CODES[line[i]]);
                ++i;
            }
        }
        adler_.add(line, line_bytes_);
        last_ = line[line_bytes_ - 1];
        ++rows_;
        // The next row starts as a copy of this one, which a caller drawing
        // the same row again may leave as it is.
        std::memcpy(above_.data(), line, line_bytes_);
    }
    void finish() {
        stream_.put(LITERAL_CODES[256]);
        stream_.finish();
        const uint32_t sum = adler_.value();
        const char bytes[4] = {static_cast<char>(sum >> 24), static_cast<char>(sum >> 16),
                               static_cast<char>(sum >> 8), static_cast<char>(sum)};
        out_.append(bytes, 4);
    }

private:
    static constexpr Code BYTE_BACK{0, 5};  // distance 1: code 0, no extra bits

    BitStream stream_;
    std::string& out_;
    size_t line_bytes_ = 0;
    Code row_back_;
    std::vector<uint8_t> line_;
    std::vector<uint8_t> above_;
    Adler32 adler_;
    uint8_t last_ = 0;
    size_t rows_ = 0;
};

// ---- The file

void put_u32(std::string& out, uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.append(type, 4);
    out += data;
    put_u32(out, chunk_crc(out.data() + start, out.size() - start));
}

enum class PngColour : uint8_t { Grey = 0, Palette = 3 };

struct PngLayout {
    uint32_t width_dots = 0;
    uint32_t height_dots = 0;
    int depth = 8;
    PngColour colour = PngColour::Palette;
    const std::vector<uint32_t>* palette = nullptr;
    uint32_t x_dots_per_metre = 0;  // 0: no resolution is stated
    uint32_t y_dots_per_metre = 0;
};

// make_row(y, row) fills row y's packed bytes; the row still holds the
// bytes of row y - 1 when it is called.
template <typename MakeRow>
std::string png_file(const PngLayout& layout, MakeRow make_row) {
    std::string file("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    put_u32(header, layout.width_dots);
    put_u32(header, layout.height_dots);
    header += static_cast<char>(layout.depth);
    header += static_cast<char>(layout.colour);
    header.append(3, '\0');  // deflate, the five filters, no interlacing
    put_chunk(file, "IHDR", header);
    if (layout.palette != nullptr) {
        std::string colours;
        for (const uint32_t rgb : *layout.palette) {
            colours += static_cast<char>(rgb >> 16);
            colours += static_cast<char>(rgb >> 8);
            colours += static_cast<char>(rgb);
        }
        put_chunk(file, "PLTE", colours);
    }
    if (layout.x_dots_per_metre != 0) {
        std::string resolution;
        put_u32(resolution, layout.x_dots_per_metre);
        put_u32(resolution, layout.y_dots_per_metre);
        resolution += '\1';  // dots per metre
        put_chunk(file, "pHYs", resolution);
    }
    // The image data is deflated straight into its chunk, whose length is
    // filled in once it is known.
    const size_t length_at = file.size();
    put_u32(file, 0);
    file += "IDAT";
    const size_t row_bytes =
        (static_cast<size_t>(layout.width_dots) * static_cast<size_t>(layout.depth) + 7) / 8;
    RowDeflater deflater(file, row_bytes);
    for (uint32_t y = 0; y < layout.height_dots; ++y) {
        make_row(y, deflater.row());
        deflater.add_row();
    }
    deflater.finish();
    const size_t data_bytes = file.size() - length_at - 8;
    for (int k = 0; k < 4; ++k)
        file[length_at + static_cast<size_t>(k)] = static_cast<char>(data_bytes >> (24 - 8 * k));
    put_u32(file, chunk_crc(file.data() + length_at + 4, data_bytes + 4));
    put_chunk(file, "IEND", std::string());
    return file;
}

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
void pack_row(const uint8_t* dots, size_t count, int depth, uint8_t* packed) {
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
        for (; i < whole; ++i) packed[i] = static_cast<uint8_t>(dots[2 * i] << 4 | dots[2 * i + 1]);
    } else if (depth == 2) {
        for (size_t i = 0; i < whole; ++i) {
            const uint8_t* d = dots + 4 * i;
            packed[i] = static_cast<uint8_t>(d[0] << 6 | d[1] << 4 | d[2] << 2 | d[3]);
        }
    } else {
        for (size_t i = 0; i < whole; ++i) {
            const uint8_t* d = dots + 8 * i;
            packed[i] = static_cast<uint8_t>(d[0] << 7 | d[1] << 6 | d[2] << 5 | d[3] << 4 | d[4] << 3 |
                                             d[5] << 2 | d[6] << 1 | d[7]);
        }
    }
    if (count % per_byte == 0) return;
    int last = 0;
    for (size_t k = 0; k < count % per_byte; ++k) {
        last |= dots[whole * per_byte + k] << (8 - depth * static_cast<int>(k + 1));
    }
    packed[whole] = static_cast<uint8_t>(last);
}

}  // namespace

std::string png_write_palette(const PalettePicture& picture, const PngByteSink& sink) {
    if (picture.width_dots <= 0 || picture.height_dots <= 0 || picture.scale < 1 ||
        picture.indices == nullptr)
        return "empty picture";
    if (picture.palette.empty() || picture.palette.size() > PNG_PALETTE_MAX_COLOURS) return "bad palette";
    const int scale = picture.scale;
    PngLayout layout;
    layout.width_dots = static_cast<uint32_t>(picture.width_dots * scale);
    layout.height_dots = static_cast<uint32_t>(picture.height_dots * scale);
    layout.depth = bit_depth_for(picture.palette.size());
    layout.palette = &picture.palette;
    std::vector<uint8_t> wide_row(layout.width_dots);
    const std::string file = png_file(layout, [&](uint32_t y, uint8_t* row) {
        // The rows a dot is enlarged to after the first are the same bytes.
        if (y % static_cast<uint32_t>(scale) != 0) return;
        const uint8_t* dots = picture.indices + static_cast<size_t>(y / static_cast<uint32_t>(scale)) *
                                                    static_cast<size_t>(picture.width_dots);
        if (scale > 1) {
            for (int x = 0; x < picture.width_dots; ++x) {
                for (int k = 0; k < scale; ++k) wide_row[static_cast<size_t>(x * scale + k)] = dots[x];
            }
            dots = wide_row.data();
        }
        if (layout.depth < 8)
            pack_row(dots, layout.width_dots, layout.depth, row);
        else
            std::memcpy(row, dots, layout.width_dots);
    });
    if (!sink(reinterpret_cast<const uint8_t*>(file.data()), file.size())) return "write failed";
    return "";
}

std::string png_black_on_white(const uint8_t* dots, int width_dots, int height_dots, int dpi_x, int dpi_y) {
    if (width_dots <= 0 || height_dots <= 0 || dots == nullptr) return {};
    PngLayout layout;
    layout.width_dots = static_cast<uint32_t>(width_dots);
    layout.height_dots = static_cast<uint32_t>(height_dots);
    layout.depth = 1;
    layout.colour = PngColour::Grey;
    layout.x_dots_per_metre = static_cast<uint32_t>(std::lround(dpi_x / 0.0254));
    layout.y_dots_per_metre = static_cast<uint32_t>(std::lround(dpi_y / 0.0254));
    const size_t row_bytes = (static_cast<size_t>(width_dots) + 7) / 8;
    return png_file(layout, [&](uint32_t y, uint8_t* row) {
        // Grey 1 is white: a black dot is a clear bit.
        std::memset(row, 0xFF, row_bytes);
        const uint8_t* from = dots + static_cast<size_t>(y) * static_cast<size_t>(width_dots);
        for (int x = 0; x < width_dots; ++x)
            if (from[x] != 0) row[static_cast<size_t>(x / 8)] &= static_cast<uint8_t>(~(0x80u >> (x % 8)));
    });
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
