#include "graph/series_frame.h"

#include <cmath>
#include <limits>

std::optional<double> toAxisUnits(const Axis& axis, double value) {
    if (axis.axisType == 0) return value;
    if (!(value > 0.0)) return std::nullopt;
    return std::log10(value);
}

std::optional<int> toDotOffset(double units, float start, float scale) {
    const double offset = (units - static_cast<double>(start)) * static_cast<double>(scale);
    if (!std::isfinite(offset)) return std::nullopt;
    const double dot = std::nearbyint(offset);
    if (dot < std::numeric_limits<int16_t>::min() || dot > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int>(dot);
}

int seriesAxis(const Document& d, int p) {
    return d.seriesStyle[static_cast<size_t>(p)].yAxis == 2 ? 2 : 1;
}

bool insideFrame(const SeriesFrame& frame, int x, int y) {
    return x >= frame.plotLeft && x <= frame.right() && y >= frame.top() && y <= frame.plotBottom;
}
