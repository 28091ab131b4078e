#include <cstdint>
#include <vector>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

using namespace gfx_detail;

namespace {

// The region is tracked apart from the colours, so dots that already have the
// paint colour inside it neither stop the fill nor make it loop.
class SpanFill {
public:
    SpanFill(uint8_t paint, uint8_t boundary)
        : paint_(paint),
          boundary_(boundary),
          page_(shown_page()),
          clip_(state().clip),
          done_((static_cast<size_t>(PLANE_DOTS) + 63) / 64, 0) {}

    void run(Dot start) {
        seeds_.push_back(start);
        while (!seeds_.empty()) {
            const Dot seed = seeds_.back();
            seeds_.pop_back();
            if (!fillable(seed.x, seed.y)) continue;
            int64_t left = seed.x;
            int64_t right = seed.x;
            while (fillable(left - 1, seed.y)) --left;
            while (fillable(right + 1, seed.y)) ++right;
            fill_span(left, right, seed.y);
            seed_row(left, right, seed.y - 1);
            seed_row(left, right, seed.y + 1);
        }
    }

private:
    bool fillable(int64_t x, int64_t y) const {
        if (!clip_.contains(x, y)) return false;
        const size_t at = index(x, y);
        return !done(at) && page_[at] != boundary_;
    }
    bool done(size_t at) const { return (done_[at / 64] >> (at % 64)) & 1u; }
    static size_t index(int64_t x, int64_t y) { return static_cast<size_t>(y * GFX_WIDTH_DOTS + x); }

    void fill_span(int64_t left, int64_t right, int64_t y) {
        record_run(y, left, right, paint_);
        for (int64_t x = left; x <= right; ++x) {
            page_[index(x, y)] = paint_;
            done_[index(x, y) / 64] |= uint64_t{1} << (index(x, y) % 64);
        }
    }

    // One seed for each run of fillable dots next to the span is enough: the
    // run is found again from it when the seed is taken. The span lies
    // within the clipping rectangle, so only the row needs checking, and
    // dots already filled are passed over 64 at a time.
    void seed_row(int64_t left, int64_t right, int64_t y) {
        if (y < clip_.top || y > clip_.bottom) return;
        bool in_run = false;
        size_t at = index(left, y);
        for (int64_t x = left; x <= right; ++x, ++at) {
            if (!in_run && at % 64 == 0 && right - x >= 63 && done_[at / 64] == ~uint64_t{0}) {
                x += 63;
                at += 63;
                continue;
            }
            const bool open = !done(at) && page_[at] != boundary_;
            if (open && !in_run) seeds_.push_back(Dot{x, y});
            in_run = open;
        }
    }

    uint8_t paint_;
    uint8_t boundary_;
    uint8_t* page_;
    Rect clip_;
    // A bit a dot: an eighth of the memory a byte a dot would take.
    std::vector<uint64_t> done_;
    std::vector<Dot> seeds_;
};

}  // namespace

void gfx_paint(int x, int y, int paint_colour, int boundary_colour) {
    const Dot start = to_device(x, y);
    const GfxState& g = state();
    if (!g.clip.contains(start.x, start.y)) return;
    const uint8_t boundary = colour_index(boundary_colour);
    if (g.pages[0][static_cast<size_t>(start.y * GFX_WIDTH_DOTS + start.x)] == boundary) return;
    SpanFill fill(colour_index(paint_colour), boundary);
    fill.run(start);
    mark_changed();
}
