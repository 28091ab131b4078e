#include "graph/plot_graph_axes.h"

#include <algorithm>
#include <cmath>

#include "document/model/number_text.h"
#include "graph/graph_text.h"
#include "graph/graph_text_fonts.h"
#include "platform/graphics.h"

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

// A rectangle of dots, right and bottom excluded.
struct DotBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool meets(const DotBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// The set dots of a glyph drawn with its top-left corner at (x, y), row by
// row from the leftmost to the rightmost dot of the row.
template <std::size_t ROWS>
void addInkRows(int x, int y, const std::array<uint8_t, ROWS>& rows, std::vector<DotBox>& boxes) {
    for (std::size_t row = 0; row < ROWS; ++row) {
        int first = 8;
        int last = -1;
        for (int column = 0; column < 8; ++column) {
            if ((rows[row] & (0x80u >> column)) == 0) continue;
            first = std::min(first, column);
            last = column;
        }
        const int top = y + static_cast<int>(row);
        if (last >= 0) boxes.push_back({x + first, top, x + last + 1, top + 1});
    }
}

// The dots a text in number mode claims, glyph by glyph. A label's glyphs
// paint their ground over the whole of their boxes (14 rows for a number
// glyph, 8 for a superscript one); the factor, drawn before the labels,
// loses only the dots it has ink on. Blanks draw nothing.
std::vector<DotBox> numberTextBoxes(int x, int y, const std::string& text, bool inkOnly) {
    std::vector<DotBox> boxes;
    bool superscript = false;
    int pen = x;
    for (const char c : text) {
        if (c == '^') {
            superscript = !superscript;
            continue;
        }
        const int code = static_cast<unsigned char>(c);
        if (c != ' ') {
            if (!inkOnly) {
                const int height = superscript ? SMALL_GLYPH_SIZE_DOTS : NUMBER_GLYPH_HEIGHT_DOTS;
                boxes.push_back({pen, y, pen + NUMBER_GLYPH_WIDTH_DOTS, y + height});
            } else if (superscript && code >= SMALL_FONT_FIRST_CODE &&
                       code < SMALL_FONT_FIRST_CODE + SMALL_FONT_GLYPHS) {
                addInkRows(pen, y, SMALL_FONT[static_cast<std::size_t>(code - SMALL_FONT_FIRST_CODE)], boxes);
            } else if (!superscript && code >= NUMBER_FONT_FIRST_CODE &&
                       code < NUMBER_FONT_FIRST_CODE + NUMBER_FONT_GLYPHS) {
                constexpr int TOP_ROWS = NUMBER_GLYPH_HEIGHT_DOTS - NUMBER_FONT_ROWS;
                addInkRows(pen, y + TOP_ROWS,
                           NUMBER_FONT[static_cast<std::size_t>(code - NUMBER_FONT_FIRST_CODE)], boxes);
            }
        }
        pen += NUMBER_GLYPH_WIDTH_DOTS;
    }
    return boxes;
}

// The labels the factor would lose dots to at (x, y), and the extent of
// those labels: leftmost and rightmost dot they paint.
struct Meeting {
    bool any = false;
    int left = GFX_WIDTH_DOTS;
    int right = 0;
};

Meeting labelsMet(const AxisMarks& marks, int x, int y) {
    Meeting met;
    const std::vector<DotBox> factor = numberTextBoxes(x, y, marks.factor, true);
    for (const AxisStep& s : marks.steps) {
        if (!s.labelled) continue;
        for (const DotBox& box : numberTextBoxes(s.labelX, s.labelY, s.label, false)) {
            for (const DotBox& f : factor) {
                if (!box.meets(f)) continue;
                met.any = true;
                for (const DotBox& whole : numberTextBoxes(s.labelX, s.labelY, s.label, false)) {
                    met.left = std::min(met.left, whole.left);
                    met.right = std::max(met.right, whole.right);
                }
            }
        }
    }
    return met;
}

bool onThePlane(int x, int y, int width) {
    return x >= 0 && y >= 0 && x + width <= GFX_WIDTH_DOTS && y + GRAPH_TEXT_LINE_DOTS <= GFX_HEIGHT_DOTS;
}

// The factor stays where the axis has always put it unless a label would
// cover part of it, as the top label 5.0 of an axis from 0 to 0.05 covers
// the exponent of /10^-2. Then it moves clear of the labels on its own line
// (left of the vertical axis's labels, right of the horizontal axis's last
// one), or one text line away from the numbers where that line has no room,
// or at last inside the frame.
void placeFactor(const PlotLayout& layout, AxisIndex axis, int exponent, AxisMarks& marks) {
    if (exponent == 0) return;
    marks.factor = "/10^" + std::to_string(exponent);
    const int right = layout.plotLeft + layout.plotWidth;
    int x = 0;
    int y = 0;
    switch (axis) {
        case AxisIndex::Horizontal:
            x = right - 8;
            y = layout.plotBottom + 20;
            break;
        case AxisIndex::Left:
            x = layout.plotLeft - 64;
            y = layout.top() - 8;
            break;
        case AxisIndex::Right:
            x = right + 32;
            y = layout.top() - 8;
            break;
    }
    const int width = NUMBER_GLYPH_WIDTH_DOTS * visibleLength(marks.factor);
    constexpr int GAP_DOTS = 4;
    const Meeting met = labelsMet(marks, x, y);
    if (met.any) {
        const int aside = axis == AxisIndex::Left ? met.left - GAP_DOTS - width : met.right + GAP_DOTS;
        const int awayY = axis == AxisIndex::Horizontal ? y + GRAPH_TEXT_LINE_DOTS : y - GRAPH_TEXT_LINE_DOTS;
        // Inside the frame, in the corner at the axis's end, is the last
        // place left: no label is ever drawn there.
        const int insideX = axis == AxisIndex::Left ? layout.plotLeft + GAP_DOTS : right - GAP_DOTS - width;
        const int insideY = axis == AxisIndex::Horizontal
                                ? layout.plotBottom - GRAPH_TEXT_LINE_DOTS - GAP_DOTS
                                : layout.top() + GAP_DOTS;
        const std::array<std::array<int, 2>, 4> candidates = {
            {{aside, y}, {x, awayY}, {aside, awayY}, {insideX, insideY}}};
        for (const auto& [cx, cy] : candidates) {
            if (onThePlane(cx, cy, width) && !labelsMet(marks, cx, cy).any) {
                x = cx;
                y = cy;
                break;
            }
        }
    }
    marks.factorX = static_cast<int16_t>(x);
    marks.factorY = static_cast<int16_t>(y);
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
