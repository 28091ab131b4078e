// Turns GNU Unifont's Japanese glyph file into the program's system font: a
// C++ source of glyph tables indexed by Shift-JIS code. Every CP932 code is
// sent through glibc's iconv so the font shows exactly what the encoding edge
// of the program reads and writes.
//
// Usage: velna_fontgen unifont_jp.hex font_data.cpp

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "../platform/font_data.h"

namespace {

// A Unifont glyph: 16 rows, 8 or 16 dots wide, bit 7 of each byte leftmost.
struct HexGlyph {
    int width_dots = 8;
    std::vector<uint8_t> bytes;
};
using HexFont = std::unordered_map<uint32_t, HexGlyph>;

std::optional<std::vector<uint8_t>> parse_hex_bytes(const std::string& digits) {
    if (digits.size() != 32 && digits.size() != 64) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        unsigned value = 0;
        if (std::sscanf(digits.c_str() + i, "%2x", &value) != 1) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(value));
    }
    return bytes;
}

// Returns false (after saying where) on a line that is not "CODE:DIGITS", so
// that a damaged font file stops the build instead of losing glyphs quietly.
bool read_hex_font(const char* path, HexFont& font) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "fontgen: cannot read " << path << "\n";
        return false;
    }
    std::string line;
    int line_number = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (line.empty()) continue;
        size_t colon = line.find(':');
        std::optional<std::vector<uint8_t>> bytes;
        char* code_end = nullptr;
        unsigned long code_point = std::strtoul(line.c_str(), &code_end, 16);
        if (colon != std::string::npos && colon > 0 && code_end == line.c_str() + colon) {
            bytes = parse_hex_bytes(line.substr(colon + 1));
        }
        if (!bytes) {
            std::cerr << "fontgen: " << path << ":" << line_number << ": not a glyph line\n";
            return false;
        }
        int width_dots = bytes->size() == 16 ? 8 : 16;
        font[static_cast<uint32_t>(code_point)] = HexGlyph{width_dots, std::move(*bytes)};
    }
    return true;
}

// The Unicode code point CP932 gives the bytes, or nothing when the bytes are
// not a character of CP932.
std::optional<uint32_t> cp932_to_unicode(iconv_t cd, const std::string& sjis) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(sjis.data());
    size_t in_left = sjis.size();
    uint8_t out[16] = {};
    char* out_ptr = reinterpret_cast<char*>(out);
    size_t out_left = sizeof out;
    if (iconv(cd, &in, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1)) return std::nullopt;
    if (in_left != 0 || sizeof out - out_left != 4) return std::nullopt;
    return static_cast<uint32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

// One-byte codes that print: ASCII and the half-width katakana. Controls,
// DEL and the unassigned bytes show the hollow box.
bool narrow_code_prints(int code) {
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA1 && code <= 0xDF);
}

// The user-defined area of CP932 maps into the private use area; those
// characters have no shape of their own.
bool is_private_use(uint32_t code_point) {
    return code_point >= 0xE000 && code_point <= 0xF8FF;
}

// An 8-dot glyph on a two-byte code is stretched to 16 dots so that box
// drawing lines run on into the next character.
std::vector<uint8_t> widen(const HexGlyph& glyph) {
    if (glyph.width_dots == 16) return glyph.bytes;
    std::vector<uint8_t> wide;
    for (uint8_t row : glyph.bytes) {
        uint16_t doubled = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (row & (1 << bit)) doubled |= static_cast<uint16_t>(3 << (2 * bit));
        }
        wide.push_back(static_cast<uint8_t>(doubled >> 8));
        wide.push_back(static_cast<uint8_t>(doubled & 0xFF));
    }
    return wide;
}

struct Tables {
    std::vector<int> narrow_slot = std::vector<int>(256, 0);
    std::vector<uint8_t> narrow_rows;
    std::vector<int> wide_slot = std::vector<int>(FONT_LEAD_COUNT * FONT_TRAIL_COUNT, 0);
    std::vector<uint8_t> wide_rows;
};

const HexGlyph* glyph_for(iconv_t cd, const HexFont& font, const std::string& sjis) {
    std::optional<uint32_t> code_point = cp932_to_unicode(cd, sjis);
    if (!code_point || is_private_use(*code_point)) return nullptr;
    auto found = font.find(*code_point);
    return found == font.end() ? nullptr : &found->second;
}

void build_narrow(iconv_t cd, const HexFont& font, Tables& tables) {
    for (int code = 0; code < 256; ++code) {
        if (!narrow_code_prints(code)) continue;
        const HexGlyph* glyph = glyph_for(cd, font, std::string(1, static_cast<char>(code)));
        if (!glyph || glyph->width_dots != 8) continue;
        tables.narrow_rows.insert(tables.narrow_rows.end(), glyph->bytes.begin(), glyph->bytes.end());
        tables.narrow_slot[code] = static_cast<int>(tables.narrow_rows.size() / FONT_NARROW_BYTES);
    }
}

void build_wide(iconv_t cd, const HexFont& font, Tables& tables) {
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            int index = font_wide_index(lead, trail);
            if (index < 0) continue;
            std::string sjis{static_cast<char>(lead), static_cast<char>(trail)};
            const HexGlyph* glyph = glyph_for(cd, font, sjis);
            if (!glyph) continue;
            std::vector<uint8_t> wide = widen(*glyph);
            tables.wide_rows.insert(tables.wide_rows.end(), wide.begin(), wide.end());
            tables.wide_slot[index] = static_cast<int>(tables.wide_rows.size() / FONT_WIDE_BYTES);
        }
    }
}

template <typename T>
void write_array(std::ostream& out, const char* type, const char* name, const std::vector<T>& values) {
    out << "const " << type << " " << name << "[] = {";
    for (size_t i = 0; i < values.size(); ++i) {
        out << (i % 16 == 0 ? "\n" : " ") << static_cast<int>(values[i]) << ",";
    }
    out << "\n};\n\n";
}

std::string render(const Tables& tables) {
    std::ostringstream out;
    out << "// Written by tools/fontgen from GNU Unifont; rebuilt with the program.\n"
        << "#include \"platform/font_data.h\"\n\n";
    write_array(out, "uint8_t", "FONT_NARROW_SLOT", tables.narrow_slot);
    write_array(out, "uint8_t", "FONT_NARROW_ROWS", tables.narrow_rows);
    write_array(out, "uint16_t", "FONT_WIDE_SLOT", tables.wide_slot);
    write_array(out, "uint8_t", "FONT_WIDE_ROWS", tables.wide_rows);
    return out.str();
}

bool write_file(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "fontgen: cannot write " << path << "\n";
        std::remove(path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velna_fontgen unifont_jp.hex font_data.cpp\n";
        return 2;
    }
    HexFont font;
    if (!read_hex_font(argv[1], font)) return 1;
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::cerr << "fontgen: iconv has no CP932\n";
        return 1;
    }
    Tables tables;
    build_narrow(cd, font, tables);
    build_wide(cd, font, tables);
    iconv_close(cd);
    // The slot tables hold glyph numbers in 8 and 16 bits.
    if (tables.narrow_rows.size() / FONT_NARROW_BYTES > 0xFF ||
        tables.wide_rows.size() / FONT_WIDE_BYTES > 0xFFFF) {
        std::cerr << "fontgen: too many glyphs for the slot tables\n";
        return 1;
    }
    return write_file(argv[2], render(tables)) ? 0 : 1;
}
