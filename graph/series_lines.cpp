#include "graph/series_lines.h"

#include <cmath>

#include "analysis/fits.h"
#include "graph/series_free_curve.h"
#include "graph/series_groups.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

namespace {

constexpr int LOG_FORMULA = 3;
constexpr int POWER_FORMULA = 4;
constexpr double TINY_START = 1e-9;
constexpr double NO_POSITIVE_LOG = -38.0;
constexpr int TRIAL_STEP = 5;

double logOrFloor(const Axis& axis, float value) {
    if (axis.axisType == 0) return value;
    return value > 0.0f ? std::log10(static_cast<double>(value)) : NO_POSITIVE_LOG;
}

int roundedDots(double units, float scale) {
    return static_cast<int>(std::nearbyint(units * static_cast<double>(scale)));
}

// The fitted value at a horizontal axis value, in dots above the frame's
// bottom. A logarithmic vertical axis puts values it cannot show one plot
// height below the frame, where the clipping takes them away.
std::optional<int> fittedDot(const Document& d, const SeriesFrame& frame, int p, int formula, double u) {
    const Axis& horizontal = d.axes[0];
    const int a = seriesAxis(d, p);
    const Axis& vertical = d.axes[static_cast<size_t>(a)];
    const double x = horizontal.axisType != 0 ? std::pow(10.0, u) : u;
    if (!std::isfinite(x)) return std::nullopt;
    AppState scratch;
    const std::optional<float> y = evaluateFit(p, formula, x, d, scratch);
    if (!y) return std::nullopt;
    double units = *y;
    if (vertical.axisType != 0) {
        units = *y > 0.0f ? std::log10(static_cast<double>(*y)) : 2.0 * vertical.start - vertical.end;
    }
    return toDotOffset(units, vertical.start, frame.scaleY[static_cast<size_t>(a)]);
}

void drawFittedCurve(const Document& d, const SeriesFrame& frame, SegmentPen& pen, int p, int formula) {
    const Axis& horizontal = d.axes[0];
    const double u = fittedCurveStart(horizontal, formula);
    const std::optional<int> firstX = toDotOffset(u, horizontal.start, frame.scaleX);
    const std::optional<int> firstY = fittedDot(d, frame, p, formula, u);
    if (!firstX || !firstY) return;
    const auto unitsAt = [&](double offsetX) { return offsetX / frame.scaleX + horizontal.start; };
    stepCurve(
        pen, SegmentKind::Curve, {*firstX, *firstY},
        [&](double offsetX) { return fittedDot(d, frame, p, formula, unitsAt(offsetX)); },
        [&](int offsetX) { return !(unitsAt(offsetX) < horizontal.end); });
}

struct GroupDot {
    std::optional<int> x;
    std::optional<int> y;
};

GroupDot groupDot(const Document& d, const SeriesFrame& frame, int p, const PointGroup& group) {
    const int a = seriesAxis(d, p);
    return {
        toDotOffset(group.x, d.axes[0].start, frame.scaleX),
        toDotOffset(group.mean, d.axes[static_cast<size_t>(a)].start, frame.scaleY[static_cast<size_t>(a)])};
}

void drawPolyline(const Document& d, const SeriesFrame& frame, SegmentPen& pen, int p) {
    std::optional<DotOffset> previous;
    for (const PointGroup& group : pointGroups(d, frame, p)) {
        const GroupDot dot = groupDot(d, frame, p, group);
        if (!dot.x || !dot.y) continue;
        const DotOffset here{*dot.x, *dot.y};
        if (previous) pen.draw(SegmentKind::Polyline, *previous, here);
        previous = here;
        if (here.x > frame.plotWidth) return;
    }
}

std::vector<CurvePoint> freeCurvePoints(const Document& d, const SeriesFrame& frame, int p) {
    const Axis& horizontal = d.axes[0];
    const int a = seriesAxis(d, p);
    const Axis& vertical = d.axes[static_cast<size_t>(a)];
    std::vector<CurvePoint> points;
    for (const PointGroup& group : pointGroups(d, frame, p)) {
        if (group.x < horizontal.start) continue;
        if (group.x > horizontal.end) break;
        const float x = static_cast<float>((group.x - horizontal.start) * frame.scaleX);
        const float y =
            static_cast<float>((group.mean - vertical.start) * frame.scaleY[static_cast<size_t>(a)]);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        points.push_back({x, y, static_cast<float>(group.count)});
    }
    return points;
}

void drawFreeCurve(const SeriesFrame& frame, SegmentPen& pen, std::vector<CurvePoint> points, int c,
                   SegmentKind kind) {
    const std::vector<CurvePoint> knots = smoothFreeCurve(std::move(points), c);
    const int n = static_cast<int>(knots.size()) - 1;
    if (n < 1) return;
    std::vector<float> h;
    std::vector<float> m;
    splineSetup(n, knots, h, m);
    const auto valueAt = [&](double offsetX) -> std::optional<int> {
        const float y = splineValue(n, static_cast<float>(offsetX), knots, h, m);
        return toDotOffset(y, 0.0f, 1.0f);
    };
    const std::optional<int> first = valueAt(0.0);
    if (!first) return;
    stepCurve(pen, kind, {0, *first}, valueAt, [&](int offsetX) { return offsetX >= frame.plotWidth; });
}

}  // namespace

ClipRect extentClip(const Document& d, const SeriesFrame& frame, int p) {
    const Axis& horizontal = d.axes[0];
    const SeriesStats& stats = d.seriesStats[static_cast<size_t>(p)];
    const double low = logOrFloor(horizontal, stats.minX);
    const double high = logOrFloor(horizontal, stats.maxX);
    const int axisLeft = frame.plotLeft + 1;
    const int axisRight = frame.right() - 1;
    int dataLeft = axisLeft;
    int dataRight = axisRight;
    if (horizontal.start < low) dataLeft += roundedDots(low - horizontal.start, frame.scaleX);
    if (horizontal.end > high) dataRight -= roundedDots(horizontal.end - high, frame.scaleX);
    const int extent = d.seriesStyle[static_cast<size_t>(p)].extent;
    const bool fromData = extent == 2 || extent == 4;
    const bool toData = extent == 3 || extent == 4;
    return {fromData ? dataLeft : axisLeft, frame.top() + 1, toData ? dataRight : axisRight,
            frame.plotBottom - 1};
}

double fittedCurveStart(const Axis& horizontal, int formula) {
    double u = horizontal.start;
    if (horizontal.axisType == 0 && (formula == LOG_FORMULA || formula == POWER_FORMULA) &&
        horizontal.start <= 0) {
        u = horizontal.end > 0 ? horizontal.end / 1000.0 : TINY_START;
    }
    return u;
}

void drawSeriesLine(const Document& d, const SeriesFrame& frame, SegmentPen& pen, int p) {
    if (d.pointCount[static_cast<size_t>(p)] <= 1) return;
    const SeriesStyle& style = d.seriesStyle[static_cast<size_t>(p)];
    const int kind = style.lineKind;
    if (kind == NO_LINE || kind < 1 || kind > TRIAL_CURVES || (kind > POLYLINE && kind < FIRST_FREE_CURVE))
        return;
    const ClipRect clip = extentClip(d, frame, p);
    gfx_view(clip.left, clip.top, clip.right, clip.bottom);
    pen.useStyle(style.lineStyle, style.lineWidth);
    if (kind <= LAST_FORMULA_LINE) {
        drawFittedCurve(d, frame, pen, p, kind);
    } else if (kind == POLYLINE) {
        drawPolyline(d, frame, pen, p);
    } else if (kind <= LAST_FREE_CURVE) {
        drawFreeCurve(frame, pen, freeCurvePoints(d, frame, p), kind - FIRST_FREE_CURVE, SegmentKind::Curve);
    } else {
        const std::vector<CurvePoint> points = freeCurvePoints(d, frame, p);
        for (int c = 0; c <= MAX_SMOOTHING; c += TRIAL_STEP)
            drawFreeCurve(frame, pen, points, c, SegmentKind::Trial);
    }
    gfx_view_reset();
}
