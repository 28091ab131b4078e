#pragma once
// The system font, embedded at build time from GNU Unifont's Japanese glyphs
// and indexed by Shift-JIS code.

#include <cstdint>

constexpr int FONT_HEIGHT_DOTS = 16;

struct Glyph {
    int width_dots = 8;             // 8 or 16
    const uint8_t* rows = nullptr;  // 16 rows of width_dots / 8 bytes, bit 7 leftmost
    bool found = false;             // false: rows hold the hollow box shown instead
};

// A one-byte code (0x00-0xFF) or a two-byte code (lead << 8 | trail).
Glyph font_glyph(uint16_t sjis_code);
