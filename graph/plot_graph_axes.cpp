#include "graph/plot_graph_axes.h"

#include <cmath>

#include "document/model/number_text.h"

namespace {

constexpr int L_SHAPED_FRAME = 2;
// Far more steps than the graph settings let through (200 intervals, or 76
// decades of nine minor ticks); an axis that asks for more was never checked
// there and gets no marks rather than a drawing without end.
constexpr float MAX_STEPS = 1000.0f;
constexpr float ZERO_LABEL_BELOW = 0.00001f;

// The last j of a loop from j = 0 or 1; -1 when the loop must not run.
int lastStep(float count) {
    if (!std::isfinite(count) || count < 0.0f || count > MAX_STEPS) return -1;
    return static_cast<int>(count);
}

struct Geometry {
    AxisIndex axis = AxisIndex::Horizontal;
    const Axis* values = nullptr;
    bool logarithmic = false;
    int origin = 0;  // plotLeft, or plotBottom for a vertical axis
    float scale = 0.0f;
    float divisor = 1.0f;
    float labelInterval = 0.0f;  // interval2 as shown, for the decimals of vertical labels
};

int positionOf(const Geometry& g, float offset) {
    const float origin = static_cast<float>(g.origin);
    return toDot(g.axis == AxisIndex::Horizontal ? origin + offset * g.scale : origin - offset * g.scale);
}

AxisStep step(const Geometry& g, float offset, int tickLength, uint16_t gridStyle) {
    AxisStep s;
    s.position_dots = static_cast<int16_t>(positionOf(g, offset));
    s.tickLength_dots = static_cast<int16_t>(tickLength);
    s.gridStyle = gridStyle;
    return s;
}

std::string stripBlank(std::string text) {
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    return text;
}

void label(const Geometry& g, const PlotLayout& layout, float value, AxisStep& s) {
    std::string text = labelNumberText(value);
    if (g.axis != AxisIndex::Horizontal && g.labelInterval < 1.0f && value != 0.0f) {
        text = withIntervalDecimals(text, g.labelInterval);
    }
    text = stripBlank(text);
    if (g.logarithmic) text = "10^" + text;
    const int length = static_cast<int>(text.size());
    const int right = layout.plotLeft + layout.plotWidth;
    s.labelled = true;
    if (g.axis == AxisIndex::Horizontal) {
        s.labelX = static_cast<int16_t>(g.logarithmic ? s.position_dots - 3 * length + 2
                                                      : s.position_dots - 4 * length);
        s.labelY = static_cast<int16_t>(layout.plotBottom + 7);
    } else {
        if (g.axis == AxisIndex::Right) {
            s.labelX = static_cast<int16_t>(right + 6);
        } else if (g.logarithmic) {
            s.labelX = static_cast<int16_t>(layout.plotLeft - (g.values->start < -9.0f ? 41 : 35));
        } else {
            s.labelX = static_cast<int16_t>(layout.plotLeft - 8 * length - 6);
        }
        s.labelY = static_cast<int16_t>(s.position_dots - 7);
    }
    s.label = std::move(text);
}

// Between the decades of a logarithmic axis: ticks at the multiples of
// step = 10 x interval1 (every one from 2 when that is 1), up to 10.
void minorTicks(const Geometry& g, std::vector<AxisStep>& out, uint16_t gridStyle) {
    const Axis& a = *g.values;
    const int multiplierStep = toDot(10.0f * a.interval1);
    if (multiplierStep < 1) return;
    const int first = multiplierStep == 1 ? 2 : multiplierStep;
    const int decades = lastStep(std::nearbyint(a.end - a.start - 1.0f));
    for (int j = 0; j <= decades; ++j) {
        for (int m = first; m < 11; m += multiplierStep) {
            const float offset = std::log10(static_cast<float>(m)) + static_cast<float>(j);
            out.push_back(step(g, offset, TICK_DOTS, gridStyle));
        }
    }
}

std::vector<AxisStep> steps(const Geometry& g, const PlotLayout& layout) {
    const Axis& a = *g.values;
    std::vector<AxisStep> out;
    uint16_t gridStyle = GRID_FINE;
    float tickInterval = a.interval1;
    if (g.logarithmic && a.interval1 < 1.0f) {
        minorTicks(g, out, a.grid == 1 ? gridStyle : 0);
        if (a.grid == 1) gridStyle = GRID_DECADES;
        tickInterval = 1.0f;
    }
    const float span = a.end - a.start;
    const int ticks = lastStep(std::floor(span / tickInterval));
    for (int j = 1; j <= ticks; ++j) {
        out.push_back(step(g, static_cast<float>(j) * tickInterval, TICK_DOTS, a.grid == 1 ? gridStyle : 0));
    }
    const int labels = lastStep(std::floor(span / a.interval2));
    for (int j = 0; j <= labels; ++j) {
        AxisStep s =
            step(g, static_cast<float>(j) * a.interval2, LABELLED_TICK_DOTS, a.grid == 2 ? gridStyle : 0);
        float value = RoundSignificant((a.start + static_cast<float>(j) * a.interval2) / g.divisor, 3);
        if (std::fabs(value) < ZERO_LABEL_BELOW) value = 0.0f;
        label(g, layout, value, s);
        out.push_back(std::move(s));
    }
    return out;
}

std::array<TickLine, 2> tickLines(const Document& d, const PlotLayout& layout, AxisIndex axis) {
    const int style = codeDigit(d.tickFrameCode, 1);
    const bool box = codeDigit(d.tickFrameCode, 0) != L_SHAPED_FRAME;
    const bool inside = style == 1 || style == 3;
    const bool bothSides = style == 3 || style == 4;
    const int16_t left = layout.plotLeft;
    const auto right = static_cast<int16_t>(layout.plotLeft + layout.plotWidth);
    const auto top = static_cast<int16_t>(layout.top());
    // Inside is up from the bottom line, down from the top line, right of
    // the left line and left of the right line.
    const auto pointing = [inside](int towardsInside) {
        return static_cast<int16_t>(inside ? towardsInside : -towardsInside);
    };
    switch (axis) {
        case AxisIndex::Horizontal:
            return {{{layout.plotBottom, pointing(-1)}, {top, bothSides && box ? pointing(1) : int16_t{0}}}};
        case AxisIndex::Left: {
            const bool farSide = bothSides && box && layout.rightAxisUsed == 0;
            return {{{left, pointing(1)}, {right, farSide ? pointing(-1) : int16_t{0}}}};
        }
        case AxisIndex::Right:
            return {{{right, box ? pointing(-1) : int16_t{0}}, {left, 0}}};
    }
    return {};
}

void placeFactor(const PlotLayout& layout, AxisIndex axis, int exponent, AxisMarks& marks) {
    if (exponent == 0) return;
    marks.factor = "/10^" + std::to_string(exponent);
    const int right = layout.plotLeft + layout.plotWidth;
    switch (axis) {
        case AxisIndex::Horizontal:
            marks.factorX = static_cast<int16_t>(right - 8);
            marks.factorY = static_cast<int16_t>(layout.plotBottom + 20);
            break;
        case AxisIndex::Left:
            marks.factorX = static_cast<int16_t>(layout.plotLeft - 64);
            marks.factorY = static_cast<int16_t>(layout.top() - 8);
            break;
        case AxisIndex::Right:
            marks.factorX = static_cast<int16_t>(right + 32);
            marks.factorY = static_cast<int16_t>(layout.top() - 8);
            break;
    }
}

}  // namespace

std::string labelNumberText(float value) {
    std::string text = numberText(value);
    const size_t point = text.find('.');
    if (value != 0.0f && std::fabs(value) < 1.0f && point == 1) text.insert(point, "0");
    return text;
}

std::string withIntervalDecimals(std::string text, float interval) {
    const std::string step = numberText(interval);
    const size_t stepPoint = step.find('.');
    if (stepPoint == std::string::npos) {
        // An interval written with an exponent has no decimals to copy; the
        // label keeps one more character than the interval's text.
        const size_t kept = step.size() + 1;
        text += text.size() < 4 ? ".000000" : "00000";
        if (text.size() > kept) text.resize(kept);
        return text;
    }
    // The decimals are counted from the point, not the text cut to a fixed
    // length: that would turn 10.25 into 10.2 and 100 into 1000.
    const size_t decimals = step.size() - stepPoint - 1;
    if (text.find('.') == std::string::npos) text += '.';
    const size_t point = text.find('.');
    if (text.size() < point + 1 + decimals) text.append(point + 1 + decimals - text.size(), '0');
    text.resize(point + 1 + decimals);
    return text;
}

AxisMarks axisMarks(const Document& d, const PlotLayout& layout, AxisIndex axis) {
    const auto a = static_cast<size_t>(axis);
    Geometry g;
    g.axis = axis;
    g.values = &d.axes[a];
    g.logarithmic = d.axes[a].axisType != 0;
    g.origin = axis == AxisIndex::Horizontal ? layout.plotLeft : layout.plotBottom;
    g.scale = axis == AxisIndex::Horizontal ? layout.scaleX : layout.scaleY[a];
    const int exponent = layout.axisExponent[a];
    g.divisor = exponent == 0 ? 1.0f : std::pow(10.0f, static_cast<float>(exponent));
    g.labelInterval = RoundSignificant(d.axes[a].interval2 / g.divisor, 3);
    AxisMarks marks;
    marks.steps = steps(g, layout);
    marks.tickLines = tickLines(d, layout, axis);
    placeFactor(layout, axis, exponent, marks);
    return marks;
}
