#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics_state.h"

namespace gfx_detail {

namespace {

// Far outside any plane, yet small enough that products of two coordinates
// in the line stepping cannot overflow.
constexpr double COORDINATE_LIMIT = 1099511627776.0;  // 2^40

void update_clip(GfxState& g) {
    g.clip.left = std::max<int64_t>(g.view.left, 0);
    g.clip.top = std::max<int64_t>(g.view.top, 0);
    g.clip.right = std::min<int64_t>(g.view.right, GFX_WIDTH_DOTS - 1);
    g.clip.bottom = std::min<int64_t>(g.view.bottom, GFX_HEIGHT_DOTS - 1);
}

}  // namespace

GfxSettings power_on_settings() {
    GfxSettings g;
    for (int i = 0; i < 16; ++i) g.palette[static_cast<size_t>(i)] = default_palette_value(i);
    return g;
}

// Bit 0 of the index is blue, bit 1 red and bit 2 green. The low eight
// entries use the half-bright digit 7, the high eight the full digit F;
// entry 8 is the machine's grey rather than a second black.
int default_palette_value(int index) {
    if (index == 8) return 0x777;
    const int digit = index < 8 ? 0x7 : 0xF;
    int grb = 0;
    if (index & 1) grb |= digit;
    if (index & 2) grb |= digit << 4;
    if (index & 4) grb |= digit << 8;
    return grb;
}

int64_t round_coordinate(double value) {
    if (std::isnan(value)) return static_cast<int64_t>(COORDINATE_LIMIT);
    const double clamped = std::clamp(value, -COORDINATE_LIMIT, COORDINATE_LIMIT);
    return static_cast<int64_t>(std::nearbyint(clamped));
}

Dot to_device(double x, double y) {
    const GfxState& g = state();
    if (!g.world.active) return Dot{round_coordinate(x), round_coordinate(y)};
    const World& w = g.world;
    const double sx = static_cast<double>(g.view.right - g.view.left) / (w.x2 - w.x1);
    const double sy = static_cast<double>(g.view.bottom - g.view.top) / (w.y2 - w.y1);
    return Dot{round_coordinate(static_cast<double>(g.view.left) + (x - w.x1) * sx),
               round_coordinate(static_cast<double>(g.view.top) + (y - w.y1) * sy)};
}

double horizontal_scale() {
    const GfxState& g = state();
    if (!g.world.active) return 1.0;
    return std::fabs(static_cast<double>(g.view.right - g.view.left) / (g.world.x2 - g.world.x1));
}

void pay_copy_owed(GfxState& g) {
    if (g.drawn[0] || g.drawn[1]) g.pages[1] = g.pages[0];
    g.drawn[1] = g.drawn[0];
    g.copy_owed = false;
}

}  // namespace gfx_detail

using namespace gfx_detail;

// The generation keeps counting across a reset so that a front end never
// mistakes the fresh plane for the picture it showed before.
void gfx_reset() {
    GfxState& g = state();
    const uint64_t generation = g.generation;
    static_cast<GfxSettings&>(g) = power_on_settings();
    for (size_t i = 0; i < g.pages.size(); ++i) {
        if (g.drawn[i]) g.pages[i].fill(0);
        g.drawn[i] = false;
    }
    g.copy_owed = false;
    g.generation = generation;
    g.changed = true;
}

void gfx_palette(int index, int grb) {
    if (index < 0 || index > 15) return;
    state().palette[static_cast<size_t>(index)] = grb & 0xFFF;
    mark_changed();
}

int gfx_palette_value(int index) {
    if (index < 0 || index > 15) return -1;
    return state().palette[static_cast<size_t>(index)];
}

void gfx_pset(int x, int y, int colour) {
    const Dot d = to_device(x, y);
    plot(d.x, d.y, colour_index(colour));
    if (state().clip.contains(d.x, d.y)) record_dot(d.x, d.y, colour_index(colour));
}

int gfx_point(int x, int y) {
    const Dot d = to_device(x, y);
    const GfxState& g = state();
    if (!g.clip.contains(d.x, d.y)) return -1;
    return g.pages[0][static_cast<size_t>(d.y * GFX_WIDTH_DOTS + d.x)];
}

void gfx_view(int x1, int y1, int x2, int y2) {
    GfxState& g = state();
    g.view = Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    update_clip(g);
}

void gfx_view_reset() {
    GfxState& g = state();
    g.view = Rect{0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1};
    update_clip(g);
    g.world = World{};
}

// A window of no width or height has no mapping; it is ignored rather than
// dividing by zero on every dot.
void gfx_window(double wx1, double wy1, double wx2, double wy2) {
    if (!(std::isfinite(wx1) && std::isfinite(wy1) && std::isfinite(wx2) && std::isfinite(wy2))) return;
    if (wx1 == wx2 || wy1 == wy2) return;
    state().world = World{true, wx1, wy1, wx2, wy2};
}

void gfx_window_reset() {
    state().world = World{};
}

void gfx_clear_all() {
    GfxState& g = state();
    if (g.copy_owed) pay_copy_owed(g);
    if (g.drawn[0]) g.pages[0].fill(0);
    g.drawn[0] = false;
    record_clear();
    mark_changed();
}

void gfx_clear_view() {
    const Rect& c = state().clip;
    if (c.empty()) return;
    record_fill(c.left, c.top, c.right, c.bottom, 0);
    // A page with nothing on it is clear already.
    if (state().drawn[0]) {
        uint8_t* page = shown_page();
        for (int64_t y = c.top; y <= c.bottom; ++y) {
            std::memset(page + y * GFX_WIDTH_DOTS + c.left, 0, static_cast<size_t>(c.right - c.left + 1));
        }
    }
    mark_changed();
}

std::vector<uint8_t> gfx_read_plane(int plane_bit) {
    std::vector<uint8_t> bytes(static_cast<size_t>(GFX_PLANE_BYTES_PER_ROW * GFX_HEIGHT_DOTS), 0);
    if (plane_bit < 0 || plane_bit > 3) return bytes;
    const uint8_t mask = static_cast<uint8_t>(1u << plane_bit);
    const uint8_t* dots = shown_dots();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t* eight = dots + i * 8;
        uint8_t byte = 0;
        for (int bit = 0; bit < 8; ++bit) {
            if (eight[bit] & mask) byte = static_cast<uint8_t>(byte | (0x80u >> bit));
        }
        bytes[i] = byte;
    }
    return bytes;
}

void gfx_copy_page(int from_page, int to_page) {
    const bool known = (from_page == 0 || from_page == 1) && (to_page == 0 || to_page == 1);
    if (!known || from_page == to_page) return;
    GfxState& g = state();
    // While page 1 is owed page 0 as it stands, the two are alike already.
    if (to_page == 1) {
        g.copy_owed = true;
    } else if (!g.copy_owed) {
        if (g.drawn[0] || g.drawn[1]) g.pages[0] = g.pages[1];
        g.drawn[0] = g.drawn[1];
    }
    record_copy(from_page, to_page);
    if (to_page == 0) mark_changed();
}

void gfx_scroll(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    if (state().copy_owed) pay_copy_owed(state());
    static Page moved;
    moved.fill(0);
    const Page& page = state().pages[0];
    const int64_t width = GFX_WIDTH_DOTS - std::min<int64_t>(std::llabs(dx), GFX_WIDTH_DOTS);
    for (int64_t y = 0; y < GFX_HEIGHT_DOTS && width > 0; ++y) {
        const int64_t from_y = y - dy;
        if (from_y < 0 || from_y >= GFX_HEIGHT_DOTS) continue;
        const int64_t to_x = std::max<int64_t>(dx, 0);
        const int64_t from_x = std::max<int64_t>(-static_cast<int64_t>(dx), 0);
        std::memcpy(moved.data() + y * GFX_WIDTH_DOTS + to_x, page.data() + from_y * GFX_WIDTH_DOTS + from_x,
                    static_cast<size_t>(width));
    }
    state().pages[0] = moved;
    record_incomplete();
    mark_changed();
}

const uint8_t* gfx_pixels() {
    return shown_dots();
}

// Folding the change flag in here means any number of changes between two
// reads gives a new number, at the cost of nothing per dot.
uint64_t gfx_generation() {
    GfxState& g = state();
    if (g.changed) {
        ++g.generation;
        g.changed = false;
    }
    return g.generation;
}
