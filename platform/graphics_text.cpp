#include <algorithm>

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
    // The glyph's columns inside the clipping rectangle, as a mask over a
    // row of its bits with the leftmost dot highest.
    const int64_t first_col = std::max<int64_t>(0, clip.left - at.x);
    const int64_t last_col = std::min<int64_t>(glyph.width_dots - 1, clip.right - at.x);
    if (first_col > last_col) return glyph.width_dots;
    const int top_bit = glyph.width_dots - 1;
    const uint32_t visible = ((2u << (last_col - first_col)) - 1) << (top_bit - last_col);
    uint8_t* page = shown_page();
    bool drawn = false;
    for (int row = 0; row < FONT_HEIGHT_DOTS; ++row) {
        const int64_t dot_y = at.y + row;
        if (dot_y < clip.top || dot_y > clip.bottom) continue;
        uint32_t bits = 0;
        for (int b = 0; b < bytes_per_row; ++b) bits = bits << 8 | glyph.rows[row * bytes_per_row + b];
        bits &= visible;
        if (bits == 0) continue;
        drawn = true;
        const int64_t line_start = dot_y * GFX_WIDTH_DOTS + at.x;
        RowRuns runs(dot_y);
        for (int64_t col = first_col; col <= last_col; ++col) {
            if (((bits >> (top_bit - col)) & 1u) == 0) continue;
            uint8_t& dot = page[line_start + col];
            dot |= ink;
            runs.add(at.x + col, dot);
        }
        runs.finish();
    }
    if (drawn) mark_changed();
    return glyph.width_dots;
}
