#include "graph/series_segments.h"

#include <cmath>
#include <cstdlib>

#include "graph/series_styles.h"
#include "platform/graphics.h"

void SegmentPen::draw(SegmentKind kind, DotOffset from, DotOffset to, bool failed) {
    phase_ = kind == SegmentKind::Polyline ? 0 : (phase_ + 1) % STYLE_PHASES;
    const uint16_t style = lineStylePattern(lineStyle_, phase_);
    const bool trial = kind == SegmentKind::Trial;
    const int colour = trial ? TRIAL_LINE_COLOUR : SERIES_LINE_COLOUR;
    const int width = trial ? 1 : lineWidth_;
    // The thickening goes across the line; with some hysteresis, so that a
    // curve wavering around 45 degrees does not flip from side to side.
    const int across = std::abs(to.y - from.y);
    const int along = to.x - from.x;
    if (steep_ && across < along) {
        steep_ = false;
    } else if (!steep_ && along < across) {
        steep_ = true;
    }
    if (failed) return;
    drawLine(from, to, 0, 0, colour, style);
    if (width == 2 || width == 3) drawLine(from, to, steep_ ? 1 : 0, steep_ ? 0 : -1, colour, style);
    if (width == 3) drawLine(from, to, steep_ ? -1 : 0, steep_ ? 0 : 1, colour, style);
}

void SegmentPen::drawLine(DotOffset from, DotOffset to, int shiftX, int shiftY, int colour,
                          uint16_t style) const {
    gfx_line(frame_.plotLeft + from.x + shiftX, frame_.plotBottom - from.y + shiftY,
             frame_.plotLeft + to.x + shiftX, frame_.plotBottom - to.y + shiftY, colour, LineKind::Line,
             style);
}

DotOffset curveStepEnd(DotOffset from, int next) {
    const int rise = next - from.y;
    if (std::abs(rise) <= CURVE_STEP_DOTS) return {from.x + CURVE_STEP_DOTS, next};
    const double across = static_cast<double>(CURVE_STEP_DOTS * CURVE_STEP_DOTS) / std::abs(rise);
    const int x = static_cast<int>(std::nearbyint(from.x + across));
    return {x, from.y + (rise > 0 ? CURVE_STEP_DOTS : -CURVE_STEP_DOTS)};
}

void stepCurve(SegmentPen& pen, SegmentKind kind, DotOffset start, const CurveValue& valueAt,
               const CurveDone& done) {
    DotOffset current = start;
    while (!done(current.x)) {
        const std::optional<int> next = valueAt(current.x + CURVE_STEP_DOTS);
        if (!next) return;
        const DotOffset end = curveStepEnd(current, *next);
        pen.draw(kind, current, end);
        current = end;
    }
}
