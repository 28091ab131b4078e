#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/graphics_state.h"

using namespace gfx_detail;

// Only the set dots are drawn, ORed into the picture, so text laid over
// lines or a second pass one dot to the right (bold) keeps what is under it.
int gfx_put_char(int x, int y, uint16_t sjis_code, int colour) {
    const Glyph glyph = font_glyph(sjis_code);
    if (glyph.rows == nullptr) return glyph.width_dots;
    const Dot at = to_device(x, y);
    const uint8_t ink = colour_index(colour);
    const int bytes_per_row = glyph.width_dots / 8;
    const Rect& clip = state().clip;
    uint8_t* page = shown_page();
    bool drawn = false;
    for (int row = 0; row < FONT_HEIGHT_DOTS; ++row) {
        const int64_t dot_y = at.y + row;
        if (dot_y < clip.top || dot_y > clip.bottom) continue;
        for (int col = 0; col < glyph.width_dots; ++col) {
            const uint8_t bits = glyph.rows[row * bytes_per_row + col / 8];
            const int64_t dot_x = at.x + col;
            if ((bits & (0x80u >> (col % 8))) == 0 || dot_x < clip.left || dot_x > clip.right) continue;
            uint8_t& dot = page[dot_y * GFX_WIDTH_DOTS + dot_x];
            dot |= ink;
            record_dot(dot_x, dot_y, dot);
            drawn = true;
        }
    }
    if (drawn) mark_changed();
    return glyph.width_dots;
}
