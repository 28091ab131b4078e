#pragma once
// Every text of the graph is drawn here: ordinary characters from the system
// font, "^...^" sections as superscripts and "_..._" sections as subscripts
// in a small 8x8 font, axis numbers in a font of digits, and names stacked
// downwards for a vertical axis.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/graphics.h"

// Glyphs indexed by code minus the table's first code, in the platform's
// bitmap form so that a put brings all the set dots out in one colour.
using GlyphTable = std::vector<GfxImage>;

inline constexpr int SMALL_GLYPH_SIZE_DOTS = 8;
inline constexpr int NUMBER_GLYPH_WIDTH_DOTS = 8;
inline constexpr int NUMBER_GLYPH_HEIGHT_DOTS = 14;  // 3 blank rows above the 11 drawn ones
inline constexpr int GRAPH_TEXT_LINE_DOTS = 16;

// The tables of one drawing: small glyphs in colour 13 and in colour 14, and
// the number glyphs in colour 13. buildGlyphTables fills them.
extern GlyphTable smallGlyphs13;
extern GlyphTable smallGlyphs14;
extern GlyphTable numberGlyphs;
void buildGlyphTables();

GlyphTable makeSmallGlyphs(int colour);
GlyphTable makeNumberGlyphs(int colour);

enum class GraphTextMode : int16_t {
    Numbers = -1,  // horizontal, "-", ".", "/" and digits from the number glyphs
    Horizontal = 0,
    Stacked = 2,  // every character 16 dots below the one before
};

// Draws text with its top-left corner at (x, y). System-font characters are
// ORed in foreground; the small and number glyphs come in their table's
// colour and replace their box, whose unset dots take background.
// Characters that have no glyph in the table their section asks for (codes
// 123 to 126 in a superscript or subscript, anything but "-", ".", "/" and
// the digits in number mode) are drawn from the system font at normal size,
// as a two-byte character in a superscript is, so no character of a text is
// ever lost from the graph.
void drawGraphText(int x, int y, std::string_view text, int foreground, int background, GraphTextMode mode,
                   const GlyphTable& numberTable, const GlyphTable& smallTable);

// The width of text in characters of 8 dots: its bytes without trailing
// blanks, less the "^" and "_" markers, which are not drawn.
int16_t visibleLength(std::string_view text);

// The texts that boldMask can make bold, by their bit.
enum class BoldText : int16_t { Title = 1, AxisNames = 2, Comments = 4, DataNames = 8 };
bool isBold(int16_t boldMask, BoldText which);

// Bold is the same text drawn a second time one dot to the right.
void drawGraphTextBold(int x, int y, std::string_view text, int foreground, int background,
                       GraphTextMode mode, const GlyphTable& numberTable, const GlyphTable& smallTable,
                       bool bold);
