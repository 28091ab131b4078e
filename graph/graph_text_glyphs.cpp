#include "graph/graph_text.h"
#include "graph/graph_text_fonts.h"

namespace {

constexpr int SMALL_GLYPH_COLOUR = 13;
constexpr int SMALL_GLYPH_ALT_COLOUR = 14;
constexpr int NUMBER_GLYPH_COLOUR = 13;
constexpr int NUMBER_GLYPH_TOP_ROWS = NUMBER_GLYPH_HEIGHT_DOTS - NUMBER_FONT_ROWS;

constexpr int GLYPH_PLANES = 4;

// The eight dots of a row of a fresh image, in one colour: each plane of
// the colour holds the row's bits, the others stay clear.
void setRow(GfxImage& image, int y, uint8_t bits, int colour) {
    const auto rowBytes = static_cast<size_t>((image.width_dots + 7) / 8);
    for (int plane = 0; plane < GLYPH_PLANES; ++plane) {
        if ((colour >> plane) & 1)
            image.rows[(static_cast<size_t>(y) * GLYPH_PLANES + plane) * rowBytes] |= bits;
    }
}

}  // namespace

GlyphTable smallGlyphs13;
GlyphTable smallGlyphs14;
GlyphTable numberGlyphs;

GlyphTable makeSmallGlyphs(int colour) {
    GlyphTable table;
    table.reserve(SMALL_FONT.size());
    for (const auto& rows : SMALL_FONT) {
        GfxImage image = gfx_image_make(SMALL_GLYPH_SIZE_DOTS, SMALL_GLYPH_SIZE_DOTS);
        for (int y = 0; y < SMALL_FONT_ROWS; ++y) setRow(image, y, rows[static_cast<size_t>(y)], colour);
        table.push_back(std::move(image));
    }
    return table;
}

// The digits sit in the lower rows so that they share a baseline with the
// system font's characters drawn at the same pen position.
GlyphTable makeNumberGlyphs(int colour) {
    GlyphTable table;
    table.reserve(NUMBER_FONT.size());
    for (const auto& rows : NUMBER_FONT) {
        GfxImage image = gfx_image_make(NUMBER_GLYPH_WIDTH_DOTS, NUMBER_GLYPH_HEIGHT_DOTS);
        for (int y = 0; y < NUMBER_FONT_ROWS; ++y) {
            setRow(image, NUMBER_GLYPH_TOP_ROWS + y, rows[static_cast<size_t>(y)], colour);
        }
        table.push_back(std::move(image));
    }
    return table;
}

void buildGlyphTables() {
    smallGlyphs13 = makeSmallGlyphs(SMALL_GLYPH_COLOUR);
    smallGlyphs14 = makeSmallGlyphs(SMALL_GLYPH_ALT_COLOUR);
    numberGlyphs = makeNumberGlyphs(NUMBER_GLYPH_COLOUR);
}
