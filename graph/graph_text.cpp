#include "graph/graph_text.h"

#include <cstddef>

#include "console/sjis_text.h"
#include "graph/graph_text_fonts.h"

namespace {

struct TextChar {
    uint16_t code = 0;
    int bytes = 1;
};

TextChar charAt(std::string_view text, size_t pos) {
    TextChar c;
    c.bytes = sjisCharBytes(text, pos);
    c.code = static_cast<uint8_t>(text[pos]);
    if (c.bytes == 2) c.code = static_cast<uint16_t>(c.code << 8 | static_cast<uint8_t>(text[pos + 1]));
    return c;
}

// "^" and "_" are one-byte codes 94 and 95, which is why they fall outside
// the narrow ranges; they are never drawn, so their width never counts.
int widthDots(const TextChar& c) {
    if (c.bytes == 2) return 16;
    const bool narrow =
        (c.code >= 32 && c.code <= 93) || (c.code >= 96 && c.code <= 127) || (c.code >= 160 && c.code <= 223);
    return narrow ? 8 : 16;
}

const GfxImage* glyphOf(const GlyphTable& table, int index) {
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
    return &table[static_cast<size_t>(index)];
}

// The tables hold colour 0 round the glyph; any other background is laid
// over those dots afterwards.
void putGlyph(int x, int y, const GfxImage& glyph, int background) {
    gfx_put(x, y, glyph, PutMode::Replace);
    if (background == 0) return;
    for (int row = 0; row < glyph.height_dots; ++row) {
        for (int col = 0; col < glyph.width_dots; ++col) {
            if (gfx_image_get(glyph, col, row) == 0) gfx_pset(x + col, y + row, background);
        }
    }
}

struct Pen {
    int x = 0;
    int y = 0;
    bool superscript = false;
    bool subscript = false;
};

// Returns whether the character was one of the two markers.
bool switchSection(Pen& pen, const TextChar& c) {
    if (c.bytes != 1) return false;
    if (c.code == '^') {
        pen.superscript = !pen.superscript;
        if (pen.superscript) pen.subscript = false;
        return true;
    }
    if (c.code == '_') {
        pen.subscript = !pen.subscript;
        if (pen.subscript) pen.superscript = false;
        return true;
    }
    return false;
}

struct Style {
    int foreground = 0;
    int background = 0;
    GraphTextMode mode = GraphTextMode::Horizontal;
    const GlyphTable* numbers = nullptr;
    const GlyphTable* small = nullptr;
};

void drawChar(const Pen& pen, const TextChar& c, const Style& style) {
    const bool oneByte = c.bytes == 1;
    if ((pen.superscript || pen.subscript) && oneByte && c.code >= 32 && c.code <= 126) {
        if (const GfxImage* glyph = glyphOf(*style.small, c.code - SMALL_FONT_FIRST_CODE)) {
            putGlyph(pen.x, pen.subscript ? pen.y + SMALL_GLYPH_SIZE_DOTS : pen.y, *glyph, style.background);
            return;
        }
    } else if (style.mode == GraphTextMode::Numbers && oneByte) {
        if (const GfxImage* glyph = glyphOf(*style.numbers, c.code - NUMBER_FONT_FIRST_CODE)) {
            putGlyph(pen.x, pen.y, *glyph, style.background);
            return;
        }
    }
    gfx_put_char(pen.x, pen.y, c.code, style.foreground);
}

}  // namespace

void drawGraphText(int x, int y, std::string_view text, int foreground, int background, GraphTextMode mode,
                   const GlyphTable& numberTable, const GlyphTable& smallTable) {
    const Style style{foreground, background, mode, &numberTable, &smallTable};
    Pen pen{x, y};
    size_t pos = 0;
    while (pos < text.size()) {
        const TextChar c = charAt(text, pos);
        pos += static_cast<size_t>(c.bytes);
        if (switchSection(pen, c)) continue;
        drawChar(pen, c, style);
        if (mode == GraphTextMode::Stacked) {
            pen.y += GRAPH_TEXT_LINE_DOTS;
        } else {
            pen.x += widthDots(c);
        }
    }
}

int16_t visibleLength(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ') --end;
    const std::string_view shown = text.substr(0, end);
    int markers = 0;
    size_t pos = 0;
    while (pos < shown.size()) {
        const int bytes = sjisCharBytes(shown, pos);
        if (bytes == 1 && (shown[pos] == '^' || shown[pos] == '_')) ++markers;
        pos += static_cast<size_t>(bytes);
    }
    return static_cast<int16_t>(static_cast<int>(shown.size()) - markers);
}

bool isBold(int16_t boldMask, BoldText which) {
    return (boldMask & static_cast<int16_t>(which)) != 0;
}

void drawGraphTextBold(int x, int y, std::string_view text, int foreground, int background,
                       GraphTextMode mode, const GlyphTable& numberTable, const GlyphTable& smallTable,
                       bool bold) {
    drawGraphText(x, y, text, foreground, background, mode, numberTable, smallTable);
    if (bold) drawGraphText(x + 1, y, text, foreground, background, mode, numberTable, smallTable);
}
