#include "graph/plot_graph_layout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "console/sjis_text.h"
#include "graph/graph_text.h"

namespace {

constexpr int NO_MARKER = 13;
constexpr int NO_LINE = 7;
constexpr int LEGEND_NONE = 1;
constexpr int LEGEND_OUTSIDE_RIGHT = 5;
constexpr int TITLE_ON_TOP = 2;
constexpr int STACKED_NAMES = 2;
constexpr int TEXT_FIELD_BYTES = 67;

constexpr std::array<int, 3> PLOT_WIDTHS_DOTS = {288, 316, 460};
constexpr std::array<int, 2> PLOT_HEIGHTS_DOTS = {288, 316};

// A size digit outside the form's choices (only a hand-made file has one)
// takes the nearest choice rather than reading past the table.
template <size_t N>
int sizeFrom(const std::array<int, N>& sizes, int digit) {
    const int index = std::clamp(digit, 1, static_cast<int>(N)) - 1;
    return sizes[static_cast<size_t>(index)];
}

std::string_view dataName(const Document& d, int p) {
    return d.itemNames[static_cast<size_t>(d.columnOrder[static_cast<size_t>(p)])].view();
}

bool drawsSomething(const SeriesStyle& style) {
    return style.marker != NO_MARKER || style.lineKind != NO_LINE;
}

struct LegendContent {
    int entries = 0;         // E
    int longestName = 0;     // N
    int commentLines = 0;    // K
    int longestComment = 0;  // M
};

LegendContent legendContent(const Document& d) {
    LegendContent content;
    for (int p = 1; p <= d.seriesCount; ++p) {
        if (!hasLegendEntry(d, p)) continue;
        ++content.entries;
        content.longestName = std::max<int>(content.longestName, visibleLength(dataName(d, p)));
    }
    const int first = visibleLength(d.comments[0].view());
    const int second = visibleLength(d.comments[1].view());
    content.commentLines = second > 0 ? 2 : (first > 0 ? 1 : 0);
    content.longestComment = std::max(first, second);
    return content;
}

// Lines of the legend are 18 dots apart, with a dot to spare at each edge.
void sizeLegend(const Document& d, PlotLayout& layout) {
    const int kind = codeDigit(d.legendCode, 1);
    const LegendContent c = legendContent(d);
    const int namesWidth = 8 * c.longestName + 56;
    const int commentsWidth = 8 * c.longestComment + 8;
    int width = 0;
    int height = 0;
    if (kind == 2) {
        width = namesWidth;
        height = 18 * c.entries + 2;
    } else if (kind == 3) {
        width = std::max(namesWidth, commentsWidth);
        height = 18 * (c.entries + c.commentLines) + 2;
    } else if (kind == 4) {
        width = commentsWidth;
        height = 18 * c.commentLines + 2;
    }
    if (height == 2) width = height = 0;
    layout.legendW = static_cast<int16_t>(width);
    layout.legendH = static_cast<int16_t>(height);
}

void placeLegend(const Document& d, PlotLayout& layout) {
    const int left = layout.plotLeft;
    const int right = layout.plotLeft + layout.plotWidth;
    const int top = layout.top();
    const int bottom = layout.plotBottom;
    int x = 0;
    int y = 0;
    switch (codeDigit(d.legendCode, 2)) {
        case 1:
            x = left + 4;
            y = top + 4;
            break;
        case 2:
            x = right - layout.legendW - 4;
            y = top + 4;
            break;
        case 3:
            x = right - layout.legendW - 4;
            y = bottom - layout.legendH - 4;
            break;
        case 4:
            x = left + 4;
            y = bottom - layout.legendH - 4;
            break;
        case LEGEND_OUTSIDE_RIGHT:
            // Beyond the right axis' numbers when there is one.
            x = right + 12 + (layout.rightAxisUsed != 0 ? 64 : 0);
            y = top;
            break;
        default:
            break;
    }
    layout.legendX = static_cast<int16_t>(x);
    layout.legendY = static_cast<int16_t>(y);
}

// Large or small numbers are shown divided by a power of ten so that the
// labels stay short.
int16_t decadeExponent(const Axis& axis) {
    const bool needed =
        axis.end >= 10000.0f || axis.start <= -1000.0f || (axis.interval2 > -0.1f && axis.interval2 < 0.01f);
    const float w = axis.end != 0.0f ? axis.end : axis.start;
    if (!needed || w == 0.0f || !std::isfinite(w)) return 0;
    // In single precision, as the values are held: the float nearest a power
    // of ten gives that power exactly.
    return static_cast<int16_t>(std::floor(std::log10(std::fabs(w))));
}

int characterCount(std::string_view text) {
    int count = 0;
    for (size_t pos = 0; pos < text.size(); pos += static_cast<size_t>(sjisCharBytes(text, pos))) ++count;
    return count;
}

// A vertical name is centred on the frame's middle; turned upwards it must
// not run off the top of the plane, stacked downwards it starts at y 0 at
// the highest.
int16_t verticalNameY(const Document& d, int k, int cy) {
    const std::string_view text = d.graphTexts[static_cast<size_t>(k)].view();
    const int n = visibleLength(text);
    int y = 0;
    if (d.yNameDirection == STACKED_NAMES) {
        static_assert(text67::width() == TEXT_FIELD_BYTES);
        y = std::max(0, cy - 8 * n - 8 * characterCount(text) + 8 * TEXT_FIELD_BYTES);
    } else {
        y = std::max(cy + 4 * n, 8 * n);
    }
    return static_cast<int16_t>(y);
}

void placeTexts(const Document& d, PlotLayout& layout) {
    const int cx = toDot(static_cast<float>(layout.plotLeft) + static_cast<float>(layout.plotWidth) / 2.0f);
    const int cy =
        toDot(static_cast<float>(layout.plotBottom) - static_cast<float>(layout.plotHeight) / 2.0f);
    const int titleLength = visibleLength(d.graphTexts[0].view());
    const int nameLength = visibleLength(d.graphTexts[1].view());
    TextPos& title = layout.textPos[static_cast<size_t>(PlotText::Title)];
    title.x = static_cast<int16_t>(cx - 4 * titleLength);
    if (codeDigit(d.titleCode, 1) == TITLE_ON_TOP) {
        title.y = static_cast<int16_t>(layout.top() - 39);
    } else {
        title.y = static_cast<int16_t>(layout.plotBottom + (codeDigit(d.sizeCode, 1) == 2 ? 57 : 67));
    }
    TextPos& horizontal = layout.textPos[static_cast<size_t>(PlotText::HorizontalName)];
    horizontal = {static_cast<int16_t>(cx - 4 * nameLength), static_cast<int16_t>(layout.plotBottom + 28)};
    layout.textPos[static_cast<size_t>(PlotText::LeftName)] = {static_cast<int16_t>(layout.plotLeft - 60),
                                                               verticalNameY(d, 2, cy)};
    layout.textPos[static_cast<size_t>(PlotText::RightName)] = {
        static_cast<int16_t>(layout.plotLeft + layout.plotWidth + 48), verticalNameY(d, 3, cy)};
}

}  // namespace

int codeDigit(int code, int place) {
    for (int i = 0; i < place; ++i) code /= 10;
    return code % 10;
}

bool hasLegendEntry(const Document& d, int p) {
    return visibleLength(dataName(d, p)) > 0 && drawsSomething(d.seriesStyle[static_cast<size_t>(p)]);
}

int toDot(float value) {
    if (std::isnan(value)) return INT16_MIN;
    return static_cast<int>(std::nearbyint(std::clamp(value, float{INT16_MIN}, float{INT16_MAX})));
}

PlotLayout computePlotLayout(const Document& d) {
    PlotLayout layout;
    // Any series against the right axis that shows on the graph needs the
    // right axis, whether or not it is named in the legend.
    for (int p = 1; p <= d.seriesCount; ++p) {
        const SeriesStyle& style = d.seriesStyle[static_cast<size_t>(p)];
        if (style.yAxis == 2 && drawsSomething(style)) layout.rightAxisUsed = -1;
    }
    const bool legendShown = codeDigit(d.legendCode, 1) != LEGEND_NONE;
    if (legendShown) sizeLegend(d, layout);
    layout.plotWidth = static_cast<int16_t>(sizeFrom(PLOT_WIDTHS_DOTS, codeDigit(d.sizeCode, 2)));
    layout.plotHeight = static_cast<int16_t>(sizeFrom(PLOT_HEIGHTS_DOTS, codeDigit(d.sizeCode, 1)));
    float left = 320.0f - static_cast<float>(layout.plotWidth) / 2.0f;
    if (legendShown && codeDigit(d.legendCode, 2) == LEGEND_OUTSIDE_RIGHT) {
        // The graph moves left to make room; without a right axis it keeps
        // the 32 dots that the right axis' numbers would have taken.
        left = left - 8.0f - static_cast<float>(layout.legendW) / 2.0f +
               (layout.rightAxisUsed == 0 ? 32.0f : 0.0f);
    }
    layout.plotLeft = static_cast<int16_t>(toDot(left));
    layout.plotBottom =
        static_cast<int16_t>(layout.plotHeight + (codeDigit(d.titleCode, 1) == TITLE_ON_TOP ? 40 : 8));
    if (legendShown) placeLegend(d, layout);
    layout.axisExponent[0] = decadeExponent(d.axes[0]);
    layout.axisExponent[1] = decadeExponent(d.axes[1]);
    if (layout.rightAxisUsed != 0) layout.axisExponent[2] = decadeExponent(d.axes[2]);
    placeTexts(d, layout);
    sortRowsByX(d, layout.rowOrder, layout.groupSize);
    return layout;
}

void computeScales(PlotLayout& layout, const Document& d) {
    layout.scaleX = static_cast<float>(layout.plotWidth) / (d.axes[0].end - d.axes[0].start);
    for (size_t a = 1; a <= 2; ++a) {
        layout.scaleY[a] = static_cast<float>(layout.plotHeight) / (d.axes[a].end - d.axes[a].start);
    }
}

void sortRowsByX(const Document& d, std::vector<int16_t>& rowOrder, std::vector<int16_t>& groupSize) {
    rowOrder.clear();
    groupSize.clear();
    std::vector<int16_t> withoutX;
    std::vector<float> xs;
    for (int row = 1; row <= d.rowCount; ++row) {
        const float cell = logicalCell(row, 0, d);
        // A blank X reads as 0 once fetched; kept apart, it cannot split a
        // run of rows whose X is the number zero.
        if (isEmptyCell(cell)) {
            withoutX.push_back(static_cast<int16_t>(row));
            continue;
        }
        // Insertion: the new row passes every row whose X is not below its
        // own, so among equal X the later row comes first.
        const float x = cellFetch(cell);
        size_t at = rowOrder.size();
        while (at > 0 && xs[at - 1] >= x) --at;
        rowOrder.insert(rowOrder.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int16_t>(row));
        xs.insert(xs.begin() + static_cast<std::ptrdiff_t>(at), x);
    }
    groupSize.assign(rowOrder.size(), 0);
    for (size_t i = rowOrder.size(); i-- > 1;) {
        if (xs[i - 1] == xs[i]) groupSize[i - 1] = static_cast<int16_t>(groupSize[i] + 1);
    }
    rowOrder.insert(rowOrder.end(), withoutX.begin(), withoutX.end());
    groupSize.resize(rowOrder.size(), 0);
}
