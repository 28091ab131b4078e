#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace gfx_detail {

namespace {

// The steps along the major axis that fall inside [low, high] of that axis;
// only those can show, which keeps a line with far-off ends as cheap as one
// across the plane.
void visible_steps(int64_t start, int64_t step, int64_t low, int64_t high, int64_t& first, int64_t& last) {
    if (step > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else {
        first = std::max(first, start - high);
        last = std::min(last, start - low);
    }
}

// The minor axis offset at step i is (2 i minor + major) / (2 major), halves
// rounding away from the start: the dots Bresenham's stepping chooses. It is
// computed once at the first visible step and then carried on by the usual
// error term.
class MinorStepper {
public:
    MinorStepper(int64_t first_step, int64_t major_length, int64_t minor_length)
        : twice_major_(2 * major_length), twice_minor_(2 * minor_length) {
        if (major_length == 0) return;
        // Most lines are seen from their first dot, and most others are short
        // enough for 64 bits; only far-off ends need the wide product.
        if (first_step < NARROW_LIMIT && twice_minor_ < NARROW_LIMIT) {
            const int64_t numerator = twice_minor_ * first_step + major_length;
            offset_ = numerator / twice_major_;
            remainder_ = numerator % twice_major_;
            return;
        }
        const __int128 numerator = static_cast<__int128>(twice_minor_) * first_step + major_length;
        offset_ = static_cast<int64_t>(numerator / twice_major_);
        remainder_ = static_cast<int64_t>(numerator % twice_major_);
    }
    int64_t offset() const { return offset_; }
    void step() {
        remainder_ += twice_minor_;
        if (remainder_ >= twice_major_) {
            remainder_ -= twice_major_;
            ++offset_;
        }
    }

private:
    static constexpr int64_t NARROW_LIMIT = int64_t{1} << 30;
    int64_t twice_major_;
    int64_t twice_minor_;
    int64_t offset_ = 0;
    int64_t remainder_ = 0;
};

}  // namespace

int64_t draw_segment(Dot a, Dot b, uint8_t colour, uint16_t style, int64_t phase, bool include_end) {
    const int64_t dx = b.x - a.x;
    const int64_t dy = b.y - a.y;
    const int64_t adx = std::llabs(dx);
    const int64_t ady = std::llabs(dy);
    const int64_t sx = dx < 0 ? -1 : 1;
    const int64_t sy = dy < 0 ? -1 : 1;
    const bool x_major = adx >= ady;
    const int64_t steps = x_major ? adx : ady;
    const int64_t dots = include_end ? steps + 1 : steps;
    const Rect& clip = state().clip;
    if (dots <= 0 || clip.empty()) return dots;

    int64_t first = 0;
    int64_t last = dots - 1;
    if (x_major) {
        visible_steps(a.x, sx, clip.left, clip.right, first, last);
    } else {
        visible_steps(a.y, sy, clip.top, clip.bottom, first, last);
    }
    record_line(a, b, steps, first, last, colour, style, phase);
    MinorStepper minor(first, x_major ? adx : ady, x_major ? ady : adx);
    // The phase is never negative, so the style's bit for dot i counts
    // round 0 to 15.
    int64_t bit = (phase + first) % 16;
    GfxState& g = state();
    for (int64_t i = first; i <= last; ++i, minor.step(), bit = (bit + 1) & 15) {
        if (((style >> (15 - bit)) & 1u) == 0) continue;
        if (x_major) {
            plot(g, a.x + sx * i, a.y + sy * minor.offset(), colour);
        } else {
            plot(g, a.x + sx * minor.offset(), a.y + sy * i, colour);
        }
    }
    return dots;
}

}  // namespace gfx_detail

using namespace gfx_detail;

namespace {

void draw_box(Dot a, Dot b, uint8_t colour, uint16_t style) {
    // A box of no height or width is a single line; drawing it as four edges
    // would put every dot down twice and break the pattern.
    if (a.x == b.x || a.y == b.y) {
        draw_segment(a, b, colour, style, 0, true);
        return;
    }
    const Dot corners[4] = {a, Dot{b.x, a.y}, b, Dot{a.x, b.y}};
    int64_t phase = 0;
    for (int edge = 0; edge < 4; ++edge) {
        phase += draw_segment(corners[edge], corners[(edge + 1) % 4], colour, style, phase, false);
    }
}

void fill_box(Dot a, Dot b, uint8_t colour) {
    const Rect& clip = state().clip;
    const int64_t left = std::max(std::min(a.x, b.x), clip.left);
    const int64_t right = std::min(std::max(a.x, b.x), clip.right);
    const int64_t top = std::max(std::min(a.y, b.y), clip.top);
    const int64_t bottom = std::min(std::max(a.y, b.y), clip.bottom);
    if (left > right || top > bottom) return;
    record_fill(left, top, right, bottom, colour);
    for (int64_t y = top; y <= bottom; ++y) {
        std::memset(shown_page() + y * GFX_WIDTH_DOTS + left, colour, static_cast<size_t>(right - left + 1));
    }
    mark_changed();
}

}  // namespace

void gfx_line(int x1, int y1, int x2, int y2, int colour, LineKind kind, uint16_t style, bool relative) {
    // The relative end is formed in world units before mapping, so a window
    // scales the offset like any other coordinate.
    const double end_x = relative ? static_cast<double>(x1) + x2 : static_cast<double>(x2);
    const double end_y = relative ? static_cast<double>(y1) + y2 : static_cast<double>(y2);
    const Dot a = to_device(x1, y1);
    const Dot b = to_device(end_x, end_y);
    const uint8_t c = colour_index(colour);
    switch (kind) {
        case LineKind::Line:
            draw_segment(a, b, c, style, 0, true);
            break;
        case LineKind::Box:
            draw_box(a, b, c, style);
            break;
        case LineKind::FilledBox:
            fill_box(a, b, c);
            break;
    }
}
