#pragma once
// The two built-in fonts of the graph texts, as rows of dots (bit 7 the
// leftmost dot). They are turned into bitmaps by the glyph tables.

#include <array>
#include <cstdint>

// Codes 32 (space) to 122 ("z"), 8 rows each. The leftmost column stays
// blank so that glyphs set side by side keep a dot of space between them,
// and the bottom row belongs to the descenders of , ; g j p q y alone.
inline constexpr int SMALL_FONT_FIRST_CODE = 32;
inline constexpr int SMALL_FONT_GLYPHS = 91;
inline constexpr int SMALL_FONT_ROWS = 8;
extern const std::array<std::array<uint8_t, SMALL_FONT_ROWS>, SMALL_FONT_GLYPHS> SMALL_FONT;

// "-", ".", the multiplication cross that stands for "/", then the digits
// 0 to 9: the codes 45 to 57 in order, 11 rows each.
inline constexpr int NUMBER_FONT_FIRST_CODE = 45;
inline constexpr int NUMBER_FONT_GLYPHS = 13;
inline constexpr int NUMBER_FONT_ROWS = 11;
extern const std::array<std::array<uint8_t, NUMBER_FONT_ROWS>, NUMBER_FONT_GLYPHS> NUMBER_FONT;
