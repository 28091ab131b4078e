#pragma once
// The embedded glyph tables written by tools/fontgen at build time, and the
// slot arithmetic the generator and the lookup must agree on.

#include <cstdint>

constexpr int FONT_NARROW_BYTES = 16;  // 16 rows of one byte
constexpr int FONT_WIDE_BYTES = 32;    // 16 rows of two bytes
// Two-byte codes: leads 0x81-0x9F and 0xE0-0xFC, trails 0x40-0xFC.
constexpr int FONT_LEAD_COUNT = 31 + 29;
constexpr int FONT_TRAIL_COUNT = 0xFC - 0x40 + 1;

// Index of a two-byte code in the wide slot table, or -1 when the code cannot
// be a CP932 character at all (no lead byte, trail out of range, or 0x7F).
constexpr int font_wide_index(int lead, int trail) {
    int lead_index = -1;
    if (lead >= 0x81 && lead <= 0x9F) lead_index = lead - 0x81;
    if (lead >= 0xE0 && lead <= 0xFC) lead_index = lead - 0xE0 + 31;
    if (lead_index < 0 || trail < 0x40 || trail > 0xFC || trail == 0x7F) return -1;
    return lead_index * FONT_TRAIL_COUNT + (trail - 0x40);
}

// A slot value of 0 means no glyph; otherwise glyph number slot - 1.
extern const uint8_t FONT_NARROW_SLOT[256];
extern const uint8_t FONT_NARROW_ROWS[];
extern const uint16_t FONT_WIDE_SLOT[FONT_LEAD_COUNT * FONT_TRAIL_COUNT];
extern const uint8_t FONT_WIDE_ROWS[];
