#pragma once
// The state of the graphics plane shared by the files that draw on it. Only
// platform/graphics*.cpp include this; everyone else uses graphics.h.

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/graphics.h"
#include "platform/graphics_record.h"

namespace gfx_detail {

constexpr int PLANE_DOTS = GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS;
using Page = std::array<uint8_t, PLANE_DOTS>;

// Device coordinates are 64-bit so that far-off world coordinates and long
// lines never overflow before they are clipped.
struct Dot {
    int64_t x = 0;
    int64_t y = 0;
};

// Inclusive rectangle; empty when right < left or bottom < top.
struct Rect {
    int64_t left = 0;
    int64_t top = 0;
    int64_t right = -1;
    int64_t bottom = -1;
    bool empty() const { return right < left || bottom < top; }
    bool contains(int64_t x, int64_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct World {
    bool active = false;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};

// Everything but the pages, so that a reset can set it afresh without a
// second copy of the pages.
struct GfxSettings {
    std::array<int, 16> palette{};
    Rect view{0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1};  // as given, normalised
    Rect clip{0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1};  // view within the plane
    World world;
    uint64_t generation = 0;
    bool changed = false;  // page 0 or the palette changed since generation was read
    // The shapes of each page, and whether plot() adds each dot it sets to
    // page 0's shapes (for outlines that are kept as their dots).
    std::array<GfxRecording, 2> records;
    std::array<size_t, 2> record_runs{};  // dot runs in each record, for its limit
    bool record_plots = false;
    bool keep_record = true;  // false while no vector picture is to be made
};

struct GfxState : GfxSettings {
    std::array<Page, 2> pages{};
    // False while a page is known to hold only colour 0. The pages start as
    // the zero memory the program is loaded with, and a reset or clear of a
    // page nothing was drawn on then touches none of its memory: each first
    // touch of a memory page costs the host a page fault.
    std::array<bool, 2> drawn{};
    // True while page 1 is to hold what page 0 holds now. The copy is made
    // only when page 0 is next drawn on, so a graph that is written out and
    // never drawn over costs no copy and no memory for its second page.
    bool copy_owed = false;
};

GfxSettings power_on_settings();

// Inline, since it is reached for nearly every dot.
inline GfxState& state() {
    static GfxState g{power_on_settings()};
    return g;
}
int default_palette_value(int index);

// Makes the copy of page 0 that page 1 is owed, before page 0 changes.
void pay_copy_owed(GfxState& g);

// For drawing on page 0; reading goes through shown_dots(), which leaves
// the page as clean as it was.
inline uint8_t* shown_page() {
    GfxState& g = state();
    if (g.copy_owed) pay_copy_owed(g);
    g.drawn[0] = true;
    return g.pages[0].data();
}
inline const uint8_t* shown_dots() {
    return state().pages[0].data();
}
inline void mark_changed() {
    state().changed = true;
}
inline uint8_t colour_index(int colour) {
    return static_cast<uint8_t>(colour & 15);
}

// The record of page 0 (graphics_record.cpp). Dots and fills are given in
// device dots already clipped; lines and arcs keep the clipping rectangle.
void record_clear();
void record_incomplete();
void record_copy(int from_page, int to_page);
void record_dot(int64_t x, int64_t y, uint8_t colour);
void record_run(int64_t y, int64_t left, int64_t right, uint8_t colour);
// Dots set one after another along a row, joined into runs of one colour
// before they reach the record, as dot after dot would have joined them.
class RowRuns {
public:
    explicit RowRuns(int64_t y) : y_(y) {}
    void add(int64_t x, uint8_t colour) {
        if (colour == colour_ && x == right_ + 1) {
            right_ = x;
            return;
        }
        finish();
        left_ = right_ = x;
        colour_ = colour;
    }
    // Hands the last run to the record; a row with no dots hands nothing.
    void finish() const { record_run(y_, left_, right_, colour_); }

private:
    int64_t y_ = 0;
    int64_t left_ = 0;
    int64_t right_ = -2;
    uint8_t colour_ = 0;
};
void record_fill(int64_t left, int64_t top, int64_t right, int64_t bottom, uint8_t colour);
// A line of steps + 1 dots from a to b of which dots first to last are
// visible along the longer axis.
void record_line(Dot a, Dot b, int64_t steps, int64_t first, int64_t last, uint8_t colour, uint16_t style,
                 int64_t phase);
// False when the ellipse is too far off or too large to be kept as one; its
// dots are then recorded as they are plotted.
bool record_arc(Dot centre, int64_t rx, int64_t ry, uint8_t colour, bool full, double start_rad,
                double end_rad);

// Sets one dot of page 0 when it lies inside the clipping rectangle; a
// caller that plots many dots passes the state it has already taken.
inline void plot(GfxState& g, int64_t x, int64_t y, uint8_t colour) {
    if (!g.clip.contains(x, y)) return;
    if (g.copy_owed) pay_copy_owed(g);
    g.pages[0][static_cast<size_t>(y * GFX_WIDTH_DOTS + x)] = colour;
    g.drawn[0] = true;
    g.changed = true;
    if (g.record_plots) record_dot(x, y, colour);
}
inline void plot(int64_t x, int64_t y, uint8_t colour) {
    plot(state(), x, y, colour);
}

// Maps a drawing coordinate through the world window onto the device.
Dot to_device(double x, double y);
// Device dots per world unit horizontally (1 without a window).
double horizontal_scale();
// Rounds half to even and keeps the value in a range that stays far from
// overflow yet far outside the plane.
int64_t round_coordinate(double value);

// Draws the dots of a line from a to b in Bresenham order, dot i taking bit
// (15 - (phase + i) % 16) of style. With include_end false the dot at b is
// left for the next edge. Returns the number of dots the line has, so that a
// caller can continue the pattern.
int64_t draw_segment(Dot a, Dot b, uint8_t colour, uint16_t style, int64_t phase, bool include_end);

}  // namespace gfx_detail
