#include "analysis/graph_presets.h"

#include <cmath>
#include <utility>

#include "document/model/number_text.h"

namespace {

// The sign of r as the presets count it: -1, 0 or +1.
int signOf(double value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// 1, 2, 5 or 10: the first of them that is at least the ratio.
float roundUpTo125(float ratio) {
    if (ratio <= 1.0f) {
        return 1.0f;
    }
    if (ratio <= 2.0f) {
        return 2.0f;
    }
    return ratio <= 5.0f ? 5.0f : 10.0f;
}

bool isWhole(float value) {
    return value == std::nearbyint(value);
}

// The tick step: a 1, 2 or 5 times a power of ten near s0. The arithmetic is
// float32 on purpose: 0.2 / 0.1 must come out as exactly 2.
float tickStep(float lo, float hi, int divisions, CalcTrap& trap) {
    float s0 = 0.0f;
    trap.assign(s0, (static_cast<double>(hi) - lo) / divisions);
    float e = 0.0f;
    if (s0 > 0.0f) {
        trap.assign(e, std::floor(std::log10(static_cast<double>(s0))));
    } else {
        trap.fault(DosError::IllegalFunctionCall);
    }
    const float power = static_cast<float>(std::pow(10.0, static_cast<double>(e)));
    const float m = s0 / power;
    return RoundSignificant(roundUpTo125(m) * power, 3);
}

}  // namespace

AxisPreset presetAxis(float lo, float hi, int divisions, CalcTrap& trap) {
    trap.assign(hi, static_cast<double>(hi) + (static_cast<double>(hi) - lo) / 100.0);
    // A range of negative values is built as its mirror image.
    const bool mirrored = lo <= 0.0f && hi <= 0.0f;
    if (mirrored) {
        std::swap(lo, hi);
        lo = -lo;
        hi = -hi;
    }
    if (lo >= 0.0f && hi / 2.0f >= lo) {
        lo = 0.0f;
    }
    if (hi == lo) {
        if (lo == 0.0f) {
            lo = -1.0f;
            hi = 1.0f;
        } else {
            lo = 0.0f;
            // Twice a value near the float32 limit has no float32; the axis
            // then ends where the data end instead of at infinity.
            float doubled = 0.0f;
            if (trap.assign(doubled, 2.0 * hi)) {
                hi = RoundSignificant(doubled, 1);
            }
        }
    }
    const float step = tickStep(lo, hi, divisions, trap);
    if (lo != 0.0f && step != 0.0f && !isWhole(lo / step)) {
        trap.assign(lo, static_cast<double>(std::floor(lo / step) * step));
    }
    float t = 0.0f;
    trap.assignQuotient(t, std::fabs(static_cast<double>(hi) - lo), 8.0 * step);
    const float label = roundUpTo125(t) * step;
    if (label != 0.0f && !isWhole(hi / label)) {
        trap.assign(hi, static_cast<double>(std::floor(hi / label + 1.0f) * label));
    }
    if (mirrored) {
        std::swap(lo, hi);
        lo = -lo;
        hi = -hi;
    }
    return AxisPreset{lo, hi, step, label};
}

namespace {

void presetSeriesLines(Document& d, int& signSum) {
    for (int p = 1; p <= d.seriesCount && p <= MAX_SERIES; ++p) {
        SeriesStyle& style = d.seriesStyle[p];
        const int best = d.bestFormula[p];
        const bool known = best >= 1 && best <= FORMULA_COUNT;
        style.lineKind = static_cast<int16_t>(best);
        // A poor fit is better shown as the polyline through the points.
        if (!known || std::fabs(d.corrR[best][p]) <= 0.7f) {
            style.lineKind = 6;
        }
        if (d.pointCount[p] == 0) {
            style.marker = 13;
        }
        if (d.pointCount[p] < 2) {
            style.lineKind = 7;
        }
        signSum += signOf(d.corrR[1][p]);
    }
}

// Falling data leave the lower right corner free, rising data the upper
// right; a legend outside the frame stays there.
void presetLegend(Document& d, int signSum) {
    if (d.legendCode / 100 == 5) {
        return;
    }
    const int position = signSum < 0 ? 2 : 3;
    d.legendCode = static_cast<int16_t>(position * 100 + d.legendCode % 100);
}

void presetAxisFrom(Axis& axis, float lo, float hi, int divisions, CalcTrap& trap) {
    axis.grid = 2;
    // No series had a point: there is no range to fit, and the axis keeps
    // what it had rather than spanning the whole float range.
    if (lo > hi) {
        return;
    }
    const AxisPreset preset = presetAxis(lo, hi, divisions, trap);
    axis.start = preset.start;
    axis.end = preset.end;
    axis.interval1 = preset.interval1;
    axis.interval2 = preset.interval2;
}

}  // namespace

void applyGraphPresets(Document& d, CalcTrap& trap) {
    for (Axis& axis : d.axes) {
        axis.axisType = 0;
    }
    int signSum = 0;
    presetSeriesLines(d, signSum);
    presetLegend(d, signSum);

    const SeriesStats& all = d.seriesStats[0];
    // The wide horizontal axis has room for more ticks.
    const int horizontalDivisions = d.sizeCode / 100 == 3 ? 16 : 10;
    Axis& horizontal = d.axes[static_cast<int>(AxisIndex::Horizontal)];
    Axis& left = d.axes[static_cast<int>(AxisIndex::Left)];
    Axis& right = d.axes[static_cast<int>(AxisIndex::Right)];
    presetAxisFrom(horizontal, all.minX, all.maxX, horizontalDivisions, trap);
    presetAxisFrom(left, all.minY, all.maxY, 10, trap);
    right.start = left.start;
    right.end = left.end;
    right.interval1 = left.interval1;
    right.interval2 = left.interval2;
}
