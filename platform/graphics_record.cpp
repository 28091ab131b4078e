/*
 * Builds the list of shapes that stands beside the dots of page 0. Drawing calls append to the
 * record of page 0 in the shared state, with a count of its dot runs beside it. Before a shape is
 * added the limits are checked, and passing one drops the whole list and marks it incomplete,
 * after which the drawing functions return without adding anything. A clearing starts the list
 * again, and a page copy replaces it with the other page's list, flag and count.
 */
#include "platform/graphics_record.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics_state.h"

namespace gfx_detail {

namespace {

// A page drawn on for ever without a clearing (a screen redrawing its frame
// again and again) must not take all memory; past these counts the record
// gives up until the next clearing.
constexpr size_t MAX_SHAPES = 200000;
constexpr size_t MAX_RUNS = 2000000;
// Beyond this an ellipse is kept as the dots it has on the plane.
constexpr int64_t MAX_ARC_EXTENT_DOTS = 8192;

// Used as the clip of fills and dots, which arrive already clipped; lines and arcs store the
// current rectangle instead.
constexpr GfxClipRect WHOLE_PLANE{0, 0, GFX_WIDTH_DOTS - 1, GFX_HEIGHT_DOTS - 1};

GfxRecording& page0() {
    return state().records[0];
}

// Counts the runs of all Dots shapes on page 0 together, so the limit needs no walk over the
// shapes. It must be reset or copied whenever the record is.
size_t& run_count() {
    return state().record_runs[0];
}

GfxClipRect current_clip() {
    const Rect& c = state().clip;
    return GfxClipRect{static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(c.right),
                       static_cast<int>(c.bottom)};
}

// Room for one more shape; false once the record has given up.
bool room_for_shape() {
    GfxRecording& r = page0();
    if (!r.complete) return false;
    if (r.shapes.size() < MAX_SHAPES && run_count() < MAX_RUNS) return true;
    // This empties the shape list, so a reference to a shape taken earlier is dead after a false
    // return.
    record_incomplete();
    return false;
}

// The reference holds only until the next shape is added, since the vector may move its elements;
// callers fill the shape in at once.
GfxShape& add_shape(GfxShapeKind kind, uint8_t colour, GfxClipRect clip) {
    GfxShape& shape = page0().shapes.emplace_back();
    shape.kind = kind;
    shape.colour = colour;
    shape.clip = clip;
    return shape;
}

// The style repeats every 16 dots, so looking at 16 is enough however long the line is. With style
// 0x8000 and phase 1, a count of 15 tests bits 14 to 0 and gives false; a count of 16 also reaches
// bit 15 and gives true.
bool pattern_draws(uint16_t style, int64_t phase, int64_t count) {
    for (int64_t i = 0; i < std::min<int64_t>(count, 16); ++i) {
        if ((style >> (15 - (phase + i) % 16)) & 1u) return true;
    }
    return false;
}

}  // namespace

void record_clear() {
    // The flag comes from keep_record, so while shapes are not wanted a clearing leaves the record
    // incomplete and nothing is collected.
    page0() = GfxRecording{{}, state().keep_record};
    run_count() = 0;
}

void record_incomplete() {
    // The shapes go too, since a list with gaps would no longer equal the dots.
    page0() = GfxRecording{{}, false};
    run_count() = 0;
}

void record_copy(int from_page, int to_page) {
    GfxState& g = state();
    g.records[static_cast<size_t>(to_page)] = g.records[static_cast<size_t>(from_page)];
    // The count must travel with the shapes, or the run limit would be measured against the other
    // page's runs.
    g.record_runs[static_cast<size_t>(to_page)] = g.record_runs[static_cast<size_t>(from_page)];
}

void record_run(int64_t y, int64_t left, int64_t right, uint8_t colour) {
    // Also catches a RowRuns that was given no dots, which hands over left 0 and right -2.
    if (right < left) return;
    GfxRecording& r = page0();
    if (!r.complete) return;
    // Consecutive dots, as a glyph or a bitmap gives them, join the run or
    // the shape before them.
    if (!r.shapes.empty() && r.shapes.back().kind == GfxShapeKind::Dots) {
        std::vector<GfxDotRun>& runs = r.shapes.back().runs;
        // There is a last run to look at because a Dots shape is created together with its first
        // run below.
        GfxDotRun& last = runs.back();
        // With a last run of 10 to 12, a run of 13 to 20 on the same row and in the same colour
        // makes it 10 to 20; one starting at 14 becomes a run of its own.
        if (last.y == y && last.colour == colour && last.right + 1 == left) {
            last.right = static_cast<int16_t>(right);
            return;
        }
        // Adding to an existing shape does not pass through room_for_shape(), so the run limit is
        // tested here as well.
        if (run_count() >= MAX_RUNS) {
            record_incomplete();
            return;
        }
        runs.push_back(GfxDotRun{static_cast<int16_t>(y), static_cast<int16_t>(left),
                                 static_cast<int16_t>(right), colour});
        ++run_count();
        return;
    }
    if (!room_for_shape()) return;
    add_shape(GfxShapeKind::Dots, colour, WHOLE_PLANE)
        .runs.push_back(GfxDotRun{static_cast<int16_t>(y), static_cast<int16_t>(left),
                                  static_cast<int16_t>(right), colour});
    ++run_count();
}

void record_dot(int64_t x, int64_t y, uint8_t colour) {
    record_run(y, x, x, colour);
}

void record_fill(int64_t left, int64_t top, int64_t right, int64_t bottom, uint8_t colour) {
    // The room test comes last because it can give up the record, which an empty box must not
    // cause.
    if (right < left || bottom < top || !room_for_shape()) return;
    GfxShape& shape = add_shape(GfxShapeKind::Fill, colour, WHOLE_PLANE);
    shape.x1 = static_cast<double>(left);
    shape.y1 = static_cast<double>(top);
    shape.x2 = static_cast<double>(right);
    shape.y2 = static_cast<double>(bottom);
}

void record_line(Dot a, Dot b, int64_t steps, int64_t first, int64_t last, uint8_t colour, uint16_t style,
                 int64_t phase) {
    if (!page0().complete || last < first || !pattern_draws(style, phase + first, last - first + 1)) return;
    // The ideal line through the dots; far-off ends are replaced by the
    // first and last dot that can show, which keeps every coordinate near
    // the plane.
    const auto at = [&](int64_t i, int64_t from, int64_t to) {
        // A line of one dot has no steps, and dividing by them would give no number. Otherwise the
        // result may be fractional: from 0 to 50 in 100 steps, dot 25 lies at 12.5.
        if (steps == 0) return static_cast<double>(from);
        return static_cast<double>(from) +
               static_cast<double>(to - from) * static_cast<double>(i) / static_cast<double>(steps);
    };
    const double x1 = at(first, a.x, b.x), y1 = at(first, a.y, b.y);
    const double x2 = at(last, a.x, b.x), y2 = at(last, a.y, b.y);
    const Rect& c = state().clip;
    // The margin of one dot keeps a line whose ideal course runs just outside the rectangle, as
    // its rounded dots may still fall inside.
    if (std::max(x1, x2) < static_cast<double>(c.left) - 1.0 ||
        std::min(x1, x2) > static_cast<double>(c.right) + 1.0 ||
        std::max(y1, y2) < static_cast<double>(c.top) - 1.0 ||
        std::min(y1, y2) > static_cast<double>(c.bottom) + 1.0) {
        return;
    }
    if (!room_for_shape()) return;
    GfxShape& shape = add_shape(GfxShapeKind::Line, colour, current_clip());
    shape.x1 = x1;
    shape.y1 = y1;
    shape.x2 = x2;
    shape.y2 = y2;
    shape.steps = static_cast<int>(last - first);
    shape.style = style;
    // Dot first becomes dot 0 of the shape, so the phase moves along with it: phase 3 and first 20
    // give 23 % 16 = 7.
    shape.phase = static_cast<int>((phase + first) % 16);
}

bool record_arc(Dot centre, int64_t rx, int64_t ry, uint8_t colour, bool full, double start_rad,
                double end_rad) {
    const bool keepable = rx > 0 && ry > 0 && rx <= MAX_ARC_EXTENT_DOTS && ry <= MAX_ARC_EXTENT_DOTS &&
                          std::llabs(centre.x) <= MAX_ARC_EXTENT_DOTS &&
                          std::llabs(centre.y) <= MAX_ARC_EXTENT_DOTS;
    if (!keepable) return false;
    // True although nothing was added: under an empty clip no dot shows, and a record that has
    // given up has no use for the dots either.
    if (state().clip.empty() || !room_for_shape()) return true;
    GfxShape& shape = add_shape(GfxShapeKind::Arc, colour, current_clip());
    shape.x1 = static_cast<double>(centre.x);
    shape.y1 = static_cast<double>(centre.y);
    shape.rx = static_cast<int>(rx);
    shape.ry = static_cast<int>(ry);
    shape.full = full;
    shape.start_rad = start_rad;
    shape.end_rad = end_rad;
    return true;
}

}  // namespace gfx_detail

const GfxRecording& gfx_recording() {
    return gfx_detail::state().records[0];
}

void gfx_keep_record(bool keep) {
    gfx_detail::GfxState& g = gfx_detail::state();
    g.keep_record = keep;
    if (keep) return;
    // Page 1's record is dropped as well, or a later copy to page 0 could bring a complete record
    // back.
    g.records = {GfxRecording{{}, false}, GfxRecording{{}, false}};
    g.record_runs = {};
}
