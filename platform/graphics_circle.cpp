#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics.h"
#include "platform/graphics_state.h"

using namespace gfx_detail;

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Rounding in the angle of a dot must not drop the dots at the arc's ends.
constexpr double ANGLE_TOLERANCE_RAD = 1e-9;

struct Ellipse {
    Dot centre;
    int64_t rx = 0;
    int64_t ry = 0;
    uint8_t colour = 0;
    bool full = true;
    double start_rad = 0.0;  // both within [0, 2 pi)
    double end_rad = 0.0;
};

double normalised_angle(double rad) {
    double a = std::fmod(rad, TWO_PI);
    if (a < 0.0) a += TWO_PI;
    return a;
}

// The angle of a dot of the ellipse as the machine measures it: from the
// right, counter-clockwise on the screen (so upwards first, y growing down),
// taken on the circle the ellipse was flattened from.
bool on_arc(const Ellipse& e, int64_t ox, int64_t oy) {
    if (e.full) return true;
    const double angle = normalised_angle(std::atan2(static_cast<double>(-oy) * static_cast<double>(e.rx),
                                                     static_cast<double>(ox) * static_cast<double>(e.ry)));
    const double from_start = normalised_angle(angle - e.start_rad);
    const double span = normalised_angle(e.end_rad - e.start_rad);
    return from_start <= span + ANGLE_TOLERANCE_RAD || from_start >= TWO_PI - ANGLE_TOLERANCE_RAD;
}

void plot_quadrants(const Ellipse& e, int64_t ox, int64_t oy) {
    const int64_t xs[2] = {ox, -ox};
    const int64_t ys[2] = {oy, -oy};
    for (int64_t px : xs) {
        for (int64_t py : ys) {
            if (on_arc(e, px, py)) plot(e.centre.x + px, e.centre.y + py, e.colour);
        }
    }
}

// Offsets in [0, radius] whose dot at centre + offset or centre - offset
// lies in [low, high]; the rest cannot show.
void for_visible_offsets(int64_t centre, int64_t radius, int64_t low, int64_t high, auto&& action) {
    const int64_t ranges[2][2] = {{low - centre, high - centre}, {centre - high, centre - low}};
    for (const auto& range : ranges) {
        const int64_t first = std::max<int64_t>(range[0], 0);
        const int64_t last = std::min(range[1], radius);
        for (int64_t offset = first; offset <= last; ++offset) action(offset);
    }
}

// Every column of the outline gets its dot from the x pass and every row
// from the y pass, so the outline has no gaps a paint could leak through and
// stays symmetric about both axes.
void draw_outline(const Ellipse& e) {
    const Rect& clip = state().clip;
    if (clip.empty()) return;
    const double rx = static_cast<double>(e.rx);
    const double ry = static_cast<double>(e.ry);
    for_visible_offsets(e.centre.x, e.rx, clip.left, clip.right, [&](int64_t ox) {
        const double t = e.rx == 0 ? 0.0 : static_cast<double>(ox) / rx;
        plot_quadrants(e, ox, round_coordinate(ry * std::sqrt(std::max(0.0, 1.0 - t * t))));
    });
    for_visible_offsets(e.centre.y, e.ry, clip.top, clip.bottom, [&](int64_t oy) {
        const double t = e.ry == 0 ? 0.0 : static_cast<double>(oy) / ry;
        plot_quadrants(e, round_coordinate(rx * std::sqrt(std::max(0.0, 1.0 - t * t))), oy);
    });
}

// A negative angle, as in BASIC, also joins that end of the arc to the centre.
void draw_radius(const Ellipse& e, double rad) {
    const Dot rim{e.centre.x + round_coordinate(static_cast<double>(e.rx) * std::cos(rad)),
                  e.centre.y - round_coordinate(static_cast<double>(e.ry) * std::sin(rad))};
    draw_segment(e.centre, rim, e.colour, GFX_SOLID, 0, true);
}

}  // namespace

void gfx_circle(int cx, int cy, int radius, int colour, double start_rad, double end_rad, double aspect) {
    if (!std::isfinite(start_rad) || !std::isfinite(end_rad) || !std::isfinite(aspect)) return;
    const double radius_dots = std::fabs(static_cast<double>(radius)) * horizontal_scale();
    Ellipse e;
    e.centre = to_device(cx, cy);
    e.rx = round_coordinate(radius_dots);
    e.ry = round_coordinate(radius_dots * std::fabs(aspect));
    e.colour = colour_index(colour);
    e.start_rad = normalised_angle(std::fabs(start_rad));
    e.end_rad = normalised_angle(std::fabs(end_rad));
    // From 0 to 2 pi is the whole way round, though both ends normalise alike.
    e.full = (start_rad == 0.0 && end_rad == 0.0) ||
             (e.start_rad == e.end_rad && std::fabs(start_rad) != std::fabs(end_rad));
    // The outline is kept as one ellipse when it can be; otherwise as the
    // dots it puts on the plane.
    GfxState& g = state();
    g.record_plots = !record_arc(e.centre, e.rx, e.ry, e.colour, e.full, e.start_rad, e.end_rad);
    draw_outline(e);
    g.record_plots = false;
    if (start_rad < 0.0) draw_radius(e, e.start_rad);
    if (end_rad < 0.0) draw_radius(e, e.end_rad);
}
