#include "graph/graph_settings_dialog_state.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/data_sheet_cells.h"

namespace {

constexpr int MARKER_CODES = 25;
constexpr int FREE_CURVE_CHARS = 27;  // "A" to "Z" and "?"

int clampedSeriesCount(const Document& d) {
    return std::clamp<int>(d.seriesCount, 1, MAX_SERIES);
}

int16_t legendDigit(int16_t code, int place) {
    return static_cast<int16_t>(code / place % 10);
}

bool sameAxis(const Axis& a, const Axis& b) {
    return a.start == b.start && a.end == b.end && a.interval1 == b.interval1 && a.interval2 == b.interval2 &&
           a.axisType == b.axisType && a.grid == b.grid;
}

bool sameStyle(const SeriesStyle& a, const SeriesStyle& b) {
    for (int q = 0; q < SERIES_ITEMS; ++q) {
        if (styleItem(a, static_cast<SeriesItem>(q)) != styleItem(b, static_cast<SeriesItem>(q)))
            return false;
    }
    return true;
}

// Copies value into target and tells whether that changed it.
template <typename T>
bool assignChanged(T& target, const T& value) {
    if (target == value) return false;
    target = value;
    return true;
}

}  // namespace

GraphSettings graphSettingsOf(const Document& d) {
    GraphSettings s;
    s.texts = d.graphTexts;
    s.comments = d.comments;
    s.legendContent = legendDigit(d.legendCode, 10);
    s.legendPosition = legendDigit(d.legendCode, 100);
    s.seriesCount = clampedSeriesCount(d);
    for (int p = 1; p <= s.seriesCount; ++p) {
        s.dataNames[p] = d.itemNames[static_cast<size_t>(d.columnOrder[p])];
        s.styles[p] = d.seriesStyle[p];
        s.lineKinds[p] = lineKindList(d, p);
    }
    s.axes = d.axes;
    return s;
}

bool applyGraphSettings(const GraphSettings& s, Document& d) {
    bool changed = false;
    const auto legend =
        static_cast<int16_t>(s.legendPosition * 100 + s.legendContent * 10 + d.legendCode % 10);
    changed |= assignChanged(d.legendCode, legend);
    changed |= assignChanged(d.graphTexts, s.texts);
    changed |= assignChanged(d.comments, s.comments);
    for (int p = 1; p <= s.seriesCount; ++p) {
        changed |= assignChanged(d.itemNames[static_cast<size_t>(d.columnOrder[p])], s.dataNames[p]);
        if (!sameStyle(d.seriesStyle[p], s.styles[p])) {
            d.seriesStyle[p] = s.styles[p];
            changed = true;
        }
    }
    for (int a = 0; a < AXIS_COUNT; ++a) {
        if (!sameAxis(d.axes[a], s.axes[a])) {
            d.axes[a] = s.axes[a];
            changed = true;
        }
    }
    return changed;
}

int16_t& styleItem(SeriesStyle& style, SeriesItem item) {
    switch (item) {
        case SeriesItem::Marker:
            return style.marker;
        case SeriesItem::LineKind:
            return style.lineKind;
        case SeriesItem::LineStyle:
            return style.lineStyle;
        case SeriesItem::LineWidth:
            return style.lineWidth;
        case SeriesItem::Extent:
            return style.extent;
        case SeriesItem::YAxis:
            break;
    }
    return style.yAxis;
}

int16_t styleItem(const SeriesStyle& style, SeriesItem item) {
    return styleItem(const_cast<SeriesStyle&>(style), item);
}

float& axisValue(Axis& axis, AxisValue value) {
    switch (value) {
        case AxisValue::Start:
            return axis.start;
        case AxisValue::End:
            return axis.end;
        case AxisValue::Interval1:
            return axis.interval1;
        case AxisValue::Interval2:
            break;
    }
    return axis.interval2;
}

float axisValue(const Axis& axis, AxisValue value) {
    return axisValue(const_cast<Axis&>(axis), value);
}

std::string lineKindList(const Document& d, int p) {
    std::string list = "12345";
    for (int k = 1; k <= FORMULA_COUNT; ++k) {
        if (d.fitStatus[k][p] != 0) list[static_cast<size_t>(k - 1)] = ' ';
    }
    list += "67  ";
    list += ITEM_CHARS.substr(ITEM_CHARS.size() - FREE_CURVE_CHARS);
    return list;
}

std::string itemList(const GraphSettings& s, int p, SeriesItem item) {
    switch (item) {
        case SeriesItem::Marker:
            return std::string(ITEM_CHARS.substr(0, MARKER_CODES));
        case SeriesItem::LineKind:
            return s.lineKinds[p];
        case SeriesItem::LineStyle:
            return "12345";
        case SeriesItem::LineWidth:
            return "123";
        case SeriesItem::Extent:
            return "1234";
        case SeriesItem::YAxis:
            break;
    }
    return "12";
}

int16_t itemCodeOf(std::string_view list, std::string_view typed) {
    if (typed.size() != 1 || typed[0] == ' ') return 0;
    char c = typed[0];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const size_t at = list.find(c);
    return at == std::string_view::npos ? int16_t{0} : static_cast<int16_t>(at + 1);
}

std::string itemCharOf(int16_t code) {
    if (code < 1 || code > static_cast<int>(ITEM_CHARS.size())) return " ";
    return std::string(1, ITEM_CHARS[static_cast<size_t>(code - 1)]);
}

int horizontalSizeOf(int16_t sizeCode) {
    return sizeCode / 100 % 10;
}

int highestLegendPosition(int16_t sizeCode) {
    return horizontalSizeOf(sizeCode) == 3 ? 4 : 5;
}

std::optional<int16_t> typedLegendValue(std::string_view text, int highest) {
    const double value = std::nearbyint(textNumberValue(text));
    if (value < 1 || value > highest) return std::nullopt;
    return static_cast<int16_t>(value);
}

std::optional<int16_t> typedGrid(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '2') return std::nullopt;
    return static_cast<int16_t>(text[0] - '0');
}

std::optional<float> allowedAxisValue(double number, AxisValue value) {
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    const auto single = static_cast<float>(number);
    const bool interval = value == AxisValue::Interval1 || value == AxisValue::Interval2;
    if (interval && !(single > 0.0f)) return std::nullopt;
    return single;
}

std::optional<float> typedAxisValue(std::string_view text, AxisValue value) {
    return allowedAxisValue(textNumberValue(text), value);
}
