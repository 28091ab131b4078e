#include "platform/png_palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// ---- Check sums

// Numbers in PNG and zlib are big-endian.
void put_u32(std::string& out, uint32_t value) {
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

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
constexpr uint32_t ADLER_BLOCK = 5552;

// The zlib stream's sum of the bytes it holds.
struct Adler32 {
    uint32_t a = 1;
    uint32_t b = 0;

    void add(const uint8_t* bytes, size_t size) {
        while (size > 0) {
            const size_t block = size < ADLER_BLOCK ? size : ADLER_BLOCK;
            add_block(bytes, block);
            bytes += block;
            size -= block;
            a %= ADLER_BASE;
            b %= ADLER_BASE;
        }
    }
    uint32_t value() const { return b << 16 | a; }

private:
    void add_block(const uint8_t* bytes, size_t size) {
        size_t i = 0;
#if defined(__SSE2__)
        // Sixteen bytes at a time: their plain sum for a, and for b each
        // byte weighted by the sums it is part of within the sixteen, the
        // sixteen's own sums adding 16 times the a they started from.
        const size_t whole = size / 16 * 16;
        if (whole > 0) {
            const __m128i zero = _mm_setzero_si128();
            const __m128i first_weights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
            const __m128i last_weights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
            __m128i sums = zero;      // a's part, in two 64-bit lanes
            __m128i earlier = zero;   // the sums before each sixteen
            __m128i weighted = zero;  // b's part within the sixteens
            for (; i < whole; i += 16) {
                const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
                earlier = _mm_add_epi32(earlier, sums);
                sums = _mm_add_epi32(sums, _mm_sad_epu8(sixteen, zero));
                weighted =
                    _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(sixteen, zero), first_weights));
                weighted =
                    _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(sixteen, zero), last_weights));
            }
            const auto lanes = [](__m128i v) {
                alignas(16) uint32_t out[4] = {};
                _mm_store_si128(reinterpret_cast<__m128i*>(out), v);
                return static_cast<uint64_t>(out[0]) + out[1] + out[2] + out[3];
            };
            const uint64_t total = lanes(sums);
            b = static_cast<uint32_t>((b + whole * uint64_t{a} + 16 * lanes(earlier) + lanes(weighted)) %
                                      ADLER_BASE);
            a = static_cast<uint32_t>((a + total) % ADLER_BASE);
        }
#endif
        for (; i < size; ++i) {
            a += bytes[i];
            b += a;
        }
    }
};

// ---- The deflate stream
//
// Pictures of graphs are flat colour: long runs of one byte along a row, and
// rows that repeat the row above. A deflate stream that looks for only those
// two repeats, a byte back and a row back, and codes them with Huffman codes
// made for the picture, packs it about as tightly as a general compressor
// in a small part of its time.

constexpr size_t LONGEST_MATCH = 258;
constexpr size_t SHORTEST_MATCH = 3;
constexpr size_t DEFLATE_WINDOW = 32768;
constexpr size_t LITERAL_SYMBOLS = 286;  // bytes, end of block, 29 lengths
constexpr size_t DISTANCE_SYMBOLS = 30;
constexpr size_t LENGTH_SYMBOLS = 19;
constexpr int LONGEST_CODE = 15;
constexpr int LONGEST_LENGTH_CODE = 7;
constexpr uint16_t END_OF_BLOCK = 256;
// Tokens kept for one block: its codes fit the picture's part they cover.
constexpr size_t BLOCK_TOKENS = 1 << 16;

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

struct Symbol {
    uint16_t symbol = 0;
    Code extra;  // the bits after the symbol's code
};

// The symbol of each match length, 3 to 258, with its extra bits.
constexpr std::array<Symbol, LONGEST_MATCH + 1> LENGTHS = [] {
    constexpr int BASE[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                              31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int EXTRA[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                               2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    std::array<Symbol, LONGEST_MATCH + 1> lengths{};
    for (int s = 0; s < 29; ++s) {
        const int last = s == 28 ? 258 : BASE[s + 1] - 1;
        for (int length = BASE[s]; length <= last; ++length) {
            lengths[static_cast<size_t>(length)] = {static_cast<uint16_t>(257 + s),
                                                    {static_cast<uint32_t>(length - BASE[s]), EXTRA[s]}};
        }
    }
    return lengths;
}();

Symbol distance_symbol(size_t distance) {
    constexpr uint32_t BASE[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    int s = 29;
    while (BASE[s] > distance) --s;
    return {static_cast<uint16_t>(s), {static_cast<uint32_t>(distance - BASE[s]), s < 4 ? 0 : s / 2 - 1}};
}

// Code lengths of at most longest bits for symbols of the given counts; a
// symbol that never occurs gets none. At least two symbols must occur.
std::vector<uint8_t> code_lengths(const uint32_t* counts, size_t symbols, int longest) {
    std::vector<uint8_t> lengths(symbols, 0);
    std::vector<uint32_t> used;
    for (uint32_t i = 0; i < symbols; ++i)
        if (counts[i] != 0) used.push_back(i);
    std::sort(used.begin(), used.end(), [counts](uint32_t x, uint32_t y) {
        return counts[x] != counts[y] ? counts[x] < counts[y] : x < y;
    });
    const size_t leaves = used.size();
    // Huffman's tree, from two queues: the leaves, rarest first, and the
    // joined nodes, which come out in order of weight as they are made.
    std::vector<uint64_t> weight(2 * leaves - 1, 0);
    std::vector<size_t> parent(2 * leaves - 1, 0);
    for (size_t k = 0; k < leaves; ++k) weight[k] = counts[used[k]];
    size_t leaf = 0;
    size_t joined = leaves;
    const auto lightest = [&](size_t made) {
        if (leaf < leaves && (joined >= made || weight[leaf] <= weight[joined])) return leaf++;
        return joined++;
    };
    for (size_t made = leaves; made < 2 * leaves - 1; ++made) {
        const size_t first = lightest(made);
        const size_t second = lightest(made);
        weight[made] = weight[first] + weight[second];
        parent[first] = parent[second] = made;
    }
    std::vector<int> depth(2 * leaves - 1, 0);
    std::vector<uint32_t> per_length(static_cast<size_t>(longest) + 1, 0);
    for (size_t k = 2 * leaves - 1; k-- > 0;) {
        if (k + 1 < 2 * leaves - 1) depth[k] = depth[parent[k]] + 1;
        if (k < leaves) ++per_length[static_cast<size_t>(std::min(depth[k], longest))];
    }
    // Codes cut to the longest allowed overfill the code space; codes are
    // made longer, from the longest that still has room below it, until they
    // fit it exactly again.
    uint64_t space = 0;
    for (int length = 1; length <= longest; ++length)
        space += static_cast<uint64_t>(per_length[static_cast<size_t>(length)]) << (longest - length);
    while (space > (uint64_t{1} << longest)) {
        --per_length[static_cast<size_t>(longest)];
        for (int length = longest - 1; length > 0; --length) {
            if (per_length[static_cast<size_t>(length)] != 0) {
                --per_length[static_cast<size_t>(length)];
                per_length[static_cast<size_t>(length) + 1] += 2;
                break;
            }
        }
        --space;
    }
    // The rarest symbols take the longest codes.
    size_t next = 0;
    for (int length = longest; length > 0; --length) {
        for (uint32_t n = 0; n < per_length[static_cast<size_t>(length)]; ++n)
            lengths[used[next++]] = static_cast<uint8_t>(length);
    }
    return lengths;
}

// Deflate's canonical codes for the lengths, reversed for the stream.
std::vector<Code> canonical_codes(const std::vector<uint8_t>& lengths) {
    uint32_t per_length[LONGEST_CODE + 2] = {};
    for (const uint8_t length : lengths) ++per_length[length];
    per_length[0] = 0;
    uint32_t next[LONGEST_CODE + 2] = {};
    uint32_t code = 0;
    for (int bits = 1; bits <= LONGEST_CODE + 1; ++bits) {
        code = (code + per_length[bits - 1]) << 1;
        next[bits] = code;
    }
    std::vector<Code> codes(lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (lengths[i] != 0) codes[i] = {reversed(next[lengths[i]]++, lengths[i]), lengths[i]};
    }
    return codes;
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
          row_back_(distance_symbol(line_bytes_)),
          line_(line_bytes_, 0),
          above_(line_bytes_, 0) {
        // Deflate with a 32 KiB window, no dictionary, fastest.
        out_ += static_cast<char>(0x78);
        out_ += static_cast<char>(0x01);
        tokens_.reserve(BLOCK_TOKENS);
    }
    uint8_t* row() { return line_.data() + 1; }
    void add_row() {
        const uint8_t* line = line_.data();
        const bool above = rows_ > 0 && line_bytes_ <= DEFLATE_WINDOW;
        size_t i = 0;
        while (i < line_bytes_) {
            const size_t limit = std::min(line_bytes_ - i, LONGEST_MATCH);
            const uint8_t before = i > 0 ? line[i - 1] : last_;
            // Most bytes that start no repeat already differ from the byte
            // before and the byte above, and are not searched further.
            const bool may_run = (rows_ > 0 || i > 0) && line[i] == before;
            const bool may_repeat = above && line[i] == above_[i];
            const size_t run = may_run ? run_of(line + i, before, limit) : 0;
            const size_t up = may_repeat ? alike(line + i, above_.data() + i, limit) : 0;
            if (run >= SHORTEST_MATCH && run >= up) {
                add_match(run, false);
                i += run;
            } else if (up >= SHORTEST_MATCH) {
                add_match(up, true);
                i += up;
            } else {
                tokens_.push_back(line[i]);
                ++literal_counts_[line[i]];
                ++i;
            }
            if (tokens_.size() >= BLOCK_TOKENS) write_block(false);
        }
        adler_.add(line, line_bytes_);
        last_ = line[line_bytes_ - 1];
        ++rows_;
        // The next row starts as a copy of this one, which a caller drawing
        // the same row again may leave as it is.
        std::memcpy(above_.data(), line, line_bytes_);
    }
    void finish() {
        write_block(true);
        stream_.finish();
        put_u32(out_, adler_.value());
    }

private:
    // A match is kept as MATCH, its length, and whether it reaches a row back.
    static constexpr uint32_t MATCH = 1u << 16;

    void add_match(size_t length, bool row_back) {
        tokens_.push_back(MATCH | static_cast<uint32_t>(length) << 1 | (row_back ? 1u : 0u));
        ++literal_counts_[LENGTHS[length].symbol];
        ++distance_counts_[row_back ? row_back_.symbol : 0];
    }

    void write_block(bool last) {
        literal_counts_[END_OF_BLOCK] = 1;
        // Each set of codes needs two symbols at least; one that is not
        // used costs a few bits of the table.
        if (std::count_if(literal_counts_.begin(), literal_counts_.end(), [](uint32_t n) { return n != 0; }) <
            2)
            ++literal_counts_[0];
        // A row is two bytes at least, so a row back is never code 0.
        ++distance_counts_[0];
        ++distance_counts_[row_back_.symbol];
        const std::vector<uint8_t> literal_lengths =
            code_lengths(literal_counts_.data(), LITERAL_SYMBOLS, LONGEST_CODE);
        const std::vector<uint8_t> distance_lengths =
            code_lengths(distance_counts_.data(), DISTANCE_SYMBOLS, LONGEST_CODE);
        write_tables(last, literal_lengths, distance_lengths);
        const std::vector<Code> literal_codes = canonical_codes(literal_lengths);
        const std::vector<Code> distance_codes = canonical_codes(distance_lengths);
        for (const uint32_t token : tokens_) {
            if ((token & MATCH) == 0) {
                stream_.put(literal_codes[token]);
                continue;
            }
            const Symbol& length = LENGTHS[(token & 0xFFFF) >> 1];
            stream_.put(literal_codes[length.symbol]);
            stream_.put(length.extra);
            if ((token & 1) != 0) {
                stream_.put(distance_codes[row_back_.symbol]);
                stream_.put(row_back_.extra);
            } else {
                stream_.put(distance_codes[0]);
            }
        }
        stream_.put(literal_codes[END_OF_BLOCK]);
        tokens_.clear();
        literal_counts_.fill(0);
        distance_counts_.fill(0);
    }

    // The block's header: its code lengths, themselves run-length coded and
    // Huffman coded.
    void write_tables(bool last, const std::vector<uint8_t>& literal_lengths,
                      const std::vector<uint8_t>& distance_lengths) {
        size_t literals = LITERAL_SYMBOLS;
        while (literals > 257 && literal_lengths[literals - 1] == 0) --literals;
        size_t distances = DISTANCE_SYMBOLS;
        while (distances > 1 && distance_lengths[distances - 1] == 0) --distances;
        std::vector<uint8_t> all(literal_lengths.begin(),
                                 literal_lengths.begin() + static_cast<long>(literals));
        all.insert(all.end(), distance_lengths.begin(),
                   distance_lengths.begin() + static_cast<long>(distances));
        struct Coded {
            uint8_t symbol;
            Code extra;
        };
        std::vector<Coded> coded;
        for (size_t i = 0; i < all.size();) {
            const uint8_t length = all[i];
            size_t same = 1;
            while (i + same < all.size() && all[i + same] == length) ++same;
            i += same;
            if (length == 0) {
                for (; same >= 11; same -= std::min<size_t>(same, 138))
                    coded.push_back({18, {static_cast<uint32_t>(std::min<size_t>(same, 138) - 11), 7}});
                if (same >= 3) {
                    coded.push_back({17, {static_cast<uint32_t>(same - 3), 3}});
                    same = 0;
                }
            } else {
                coded.push_back({length, {}});
                --same;
                for (; same >= 3; same -= std::min<size_t>(same, 6))
                    coded.push_back({16, {static_cast<uint32_t>(std::min<size_t>(same, 6) - 3), 2}});
            }
            for (; same > 0; --same) coded.push_back({length, {}});
        }
        std::array<uint32_t, LENGTH_SYMBOLS> counts{};
        for (const Coded& c : coded) ++counts[c.symbol];
        if (std::count_if(counts.begin(), counts.end(), [](uint32_t n) { return n != 0; }) < 2)
            ++counts[counts[0] == 0 ? 0 : 1];
        const std::vector<uint8_t> lengths = code_lengths(counts.data(), LENGTH_SYMBOLS, LONGEST_LENGTH_CODE);
        const std::vector<Code> codes = canonical_codes(lengths);
        constexpr uint8_t ORDER[LENGTH_SYMBOLS] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                   11, 4,  12, 3, 13, 2, 14, 1, 15};
        size_t sent = LENGTH_SYMBOLS;
        while (sent > 4 && lengths[ORDER[sent - 1]] == 0) --sent;
        // The block, with codes of its own.
        stream_.put({(last ? 1u : 0u) | 2u << 1, 3});
        stream_.put({static_cast<uint32_t>(literals - 257), 5});
        stream_.put({static_cast<uint32_t>(distances - 1), 5});
        stream_.put({static_cast<uint32_t>(sent - 4), 4});
        for (size_t k = 0; k < sent; ++k) stream_.put({lengths[ORDER[k]], 3});
        for (const Coded& c : coded) {
            stream_.put(codes[c.symbol]);
            stream_.put(c.extra);
        }
    }

    BitStream stream_;
    std::string& out_;
    size_t line_bytes_ = 0;
    Symbol row_back_;
    std::vector<uint8_t> line_;
    std::vector<uint8_t> above_;
    std::vector<uint32_t> tokens_;
    std::array<uint32_t, LITERAL_SYMBOLS> literal_counts_{};
    std::array<uint32_t, DISTANCE_SYMBOLS> distance_counts_{};
    Adler32 adler_;
    uint8_t last_ = 0;
    size_t rows_ = 0;
};

// ---- The file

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
#if defined(__SSE2__)
        // Thirty-two dots at a time: in each 16-bit lane the first dot moves
        // up a nibble beside the second, and the lanes close ranks as bytes.
        const __m128i low_byte = _mm_set1_epi16(0x00FF);
        for (; i + 16 <= whole; i += 16) {
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dots + 2 * i));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dots + 2 * i + 16));
            const __m128i first_pairs =
                _mm_and_si128(_mm_or_si128(_mm_slli_epi16(first, 4), _mm_srli_epi16(first, 8)), low_byte);
            const __m128i second_pairs =
                _mm_and_si128(_mm_or_si128(_mm_slli_epi16(second, 4), _mm_srli_epi16(second, 8)), low_byte);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(packed + i),
                             _mm_packus_epi16(first_pairs, second_pairs));
        }
#endif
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
