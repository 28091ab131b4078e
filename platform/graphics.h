#pragma once
// The 640x400 dot, 16-colour graphics plane with two pages. Drawing outside
// the plane or the clipping rectangle is clipped silently.

#include <cstdint>
#include <vector>

constexpr int GFX_WIDTH_DOTS = 640;
constexpr int GFX_HEIGHT_DOTS = 400;
constexpr int GFX_PLANE_BYTES_PER_ROW = 80;
constexpr uint16_t GFX_SOLID = 0xFFFF;

// Power-on state: both pages colour 0, the default palette, no clipping
// rectangle and no world window.
void gfx_reset();

enum class LineKind { Line, Box, FilledBox };
enum class PutMode { Replace, Or, Xor };

// The platform's bitmap form: for each row, the four colour planes (bit 0 to
// bit 3 of the colour) one after the other, each (width + 7) / 8 bytes with
// bit 7 the leftmost dot.
struct GfxImage {
    int width_dots = 0;
    int height_dots = 0;
    std::vector<uint8_t> rows;
};
GfxImage gfx_image_make(int width_dots, int height_dots);
void gfx_image_set(GfxImage& image, int x, int y, int colour);
// Colour of a dot of the image; -1 outside it.
int gfx_image_get(const GfxImage& image, int x, int y);

// 12-bit colour, one hex digit each of green, red and blue (&HGRB).
void gfx_palette(int index, int grb);
// -1 for an index outside 0-15.
int gfx_palette_value(int index);
// A palette value as the display shows it: 0x00RRGGBB, each digit doubled.
constexpr uint32_t gfx_grb_to_rgb(int grb) {
    const uint32_t green = static_cast<uint32_t>((grb >> 8) & 15) * 17;
    const uint32_t red = static_cast<uint32_t>((grb >> 4) & 15) * 17;
    const uint32_t blue = static_cast<uint32_t>(grb & 15) * 17;
    return red << 16 | green << 8 | blue;
}

// The second point is absolute, or relative to the first when relative is set.
void gfx_line(int x1, int y1, int x2, int y2, int colour, LineKind kind = LineKind::Line,
              uint16_t style = GFX_SOLID, bool relative = false);
void gfx_pset(int x, int y, int colour);
// Colour of one dot; -1 outside the clipping rectangle.
int gfx_point(int x, int y);
// Angles in radians as in BASIC; a full circle when start == end == 0.
// aspect scales the vertical radius. A negative angle also draws a line from
// that end of the arc to the centre.
void gfx_circle(int cx, int cy, int radius, int colour, double start_rad = 0.0, double end_rad = 0.0,
                double aspect = 1.0);
void gfx_paint(int x, int y, int paint_colour, int boundary_colour);
void gfx_put(int x, int y, const GfxImage& image, PutMode mode);
// System font glyph of a one- or two-byte Shift-JIS code; set dots are ORed.
// Returns the width drawn in dots (8 or 16).
int gfx_put_char(int x, int y, uint16_t sjis_code, int colour);

// Clipping rectangle in absolute coordinates; drawing coordinates stay absolute
// unless a world window is set (the logo is drawn that way).
void gfx_view(int x1, int y1, int x2, int y2);
void gfx_view_reset();
// World coordinates (wx1, wy1)-(wx2, wy2) mapped onto the current view, the
// first corner at its top-left, halves rounding to even; the radius of a
// circle scales with the horizontal factor. gfx_view_reset ends the window
// too; a window without width or height is ignored.
void gfx_window(double wx1, double wy1, double wx2, double wy2);
void gfx_window_reset();
// Clears the shown page; the copy on page 1 stays.
void gfx_clear_all();
void gfx_clear_view();

// One colour plane of the shown page as 80 bytes a row, 400 rows.
std::vector<uint8_t> gfx_read_plane(int plane_bit);
void gfx_copy_page(int from_page, int to_page);
// Moves the whole plane by (dx, dy); the vacated part becomes colour 0.
void gfx_scroll(int dx, int dy);

// Raw access for composing the picture: colour index of a dot of page 0.
const uint8_t* gfx_pixels();
uint64_t gfx_generation();
