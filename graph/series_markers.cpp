#include "graph/series_markers.h"

#include <cmath>

#include "graph/series_groups.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

namespace {

constexpr int MARKER_CENTRE_DOTS = 3;
constexpr int WHISKER_HALF_DOTS = 2;

struct ScreenPoint {
    int x = 0;
    int y = 0;
};

std::optional<ScreenPoint> screenPoint(const Document& d, const SeriesFrame& frame, int p, double xUnits,
                                       double yUnits) {
    const int a = seriesAxis(d, p);
    const std::optional<int> dx = toDotOffset(xUnits, d.axes[0].start, frame.scaleX);
    const std::optional<int> dy =
        toDotOffset(yUnits, d.axes[static_cast<size_t>(a)].start, frame.scaleY[static_cast<size_t>(a)]);
    if (!dx || !dy) return std::nullopt;
    return ScreenPoint{frame.plotLeft + *dx, frame.plotBottom - *dy};
}

void putMarker(const SeriesFrame& frame, ScreenPoint at, int bitmap) {
    if (!insideFrame(frame, at.x, at.y)) return;
    gfx_put(at.x - MARKER_CENTRE_DOTS, at.y - MARKER_CENTRE_DOTS, markerBitmaps[static_cast<size_t>(bitmap)],
            PutMode::Or);
}

// One marker for every row that has both an X and a Y.
void drawRowMarkers(const Document& d, const SeriesFrame& frame, int p, int bitmap) {
    const Axis& vertical = d.axes[static_cast<size_t>(seriesAxis(d, p))];
    for (int row = 1; row <= d.rowCount; ++row) {
        const float xCell = logicalCell(row, 0, d);
        const float yCell = logicalCell(row, p, d);
        if (isEmptyCell(xCell) || isEmptyCell(yCell)) continue;
        const std::optional<double> x = toAxisUnits(d.axes[0], cellFetch(xCell));
        const std::optional<double> y = toAxisUnits(vertical, cellFetch(yCell));
        if (!x || !y) continue;
        if (const std::optional<ScreenPoint> at = screenPoint(d, frame, p, *x, *y))
            putMarker(frame, *at, bitmap);
    }
}

void drawGroupMarkers(const Document& d, const SeriesFrame& frame, int p, int bitmap) {
    const float scale = frame.scaleY[static_cast<size_t>(seriesAxis(d, p))];
    for (const PointGroup& group : pointGroups(d, frame, p)) {
        const std::optional<ScreenPoint> at = screenPoint(d, frame, p, group.x, group.mean);
        if (!at || !insideFrame(frame, at->x, at->y)) continue;
        const std::optional<int> halfLength = toDotOffset(group.spread, 0.0f, scale);
        if (halfLength) drawErrorBar(frame, at->x, at->y, *halfLength);
        putMarker(frame, *at, bitmap);
    }
}

}  // namespace

void drawErrorBar(const SeriesFrame& frame, int x, int y, int halfLength) {
    int top = y - halfLength;
    int bottom = y + halfLength;
    if (top < frame.top()) {
        top = frame.top();
    } else {
        gfx_line(x - WHISKER_HALF_DOTS, top, x + WHISKER_HALF_DOTS, top, MARKER_COLOUR);
    }
    if (bottom > frame.plotBottom) {
        bottom = frame.plotBottom;
    } else {
        gfx_line(x - WHISKER_HALF_DOTS, bottom, x + WHISKER_HALF_DOTS, bottom, MARKER_COLOUR);
    }
    gfx_line(x, top, x, bottom, MARKER_COLOUR);
}

void drawSeriesMarkers(const Document& d, const SeriesFrame& frame, int p) {
    const MarkerChoice choice = markerChoice(d.seriesStyle[static_cast<size_t>(p)].marker);
    if (choice.bitmap == NO_MARKER) return;
    if (choice.errorBar) {
        drawGroupMarkers(d, frame, p, choice.bitmap);
    } else {
        drawRowMarkers(d, frame, p, choice.bitmap);
    }
}
