#include "graph/graph_settings_dialog_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "analysis/data_sheet_rules.h"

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

namespace {

constexpr float MOST_TICKS = 200.0f;
constexpr float LOG_LIMIT = 38.0f;
constexpr int LEGEND_OUTSIDE = 5;
constexpr int LEGEND_LOWER_LEFT = 4;
constexpr std::array<int, AXIS_COUNT> CHECK_ORDER = {2, 1, 0};  // right, left, horizontal

bool isWhole(float v) {
    return std::floor(v) == v;
}

// A logarithmic axis ticks at these fractions of a decade or at whole
// decades.
bool isLogTickInterval(float v) {
    return v == 0.1f || v == 0.2f || v == 0.5f || (v >= 1.0f && isWhole(v));
}

void fail(AxisFault& fault, std::string_view message, AxisValue value) {
    fault.message = message;
    fault.value = value;
}

// An interval that is not positive can only come from a file (the form
// refuses it); it is reported like one that does not fit the axis, instead
// of being divided by.
void checkIntervalCount(const Axis& axis, AxisValue value, AxisFault& fault) {
    const float interval = axisValue(axis, value);
    if (!(interval > 0.0f)) {
        fail(fault, INVALID_INTERVAL, value);
        return;
    }
    const float count = (axis.end - axis.start) / interval;
    if (count > MOST_TICKS) fail(fault, TOO_MANY_TICKS, value);
    if (count < 1.0f) fail(fault, INVALID_INTERVAL, value);
}

void checkLogValues(const Axis& axis, AxisFault& fault) {
    for (int v = 0; v < AXIS_VALUES; ++v) {
        const auto value = static_cast<AxisValue>(v);
        const float number = axisValue(axis, value);
        if (std::fabs(number) > LOG_LIMIT) fail(fault, LOG_VALUE_RANGE, AxisValue::Interval1);
        const bool valid = value == AxisValue::Interval1 ? isLogTickInterval(number) : isWhole(number);
        if (!valid) fail(fault, INVALID_INTERVAL, AxisValue::Interval1);
    }
}

bool rightAxisUsed(const GraphSettings& s) {
    for (int p = 1; p <= s.seriesCount; ++p) {
        if (s.styles[p].yAxis == 2) return true;
    }
    return false;
}

}  // namespace

AxisFault checkAxis(const Axis& axis) {
    AxisFault fault;
    if (!(axis.end > axis.start)) {
        // Counting intervals over a range that runs backwards would only
        // replace this message by one that sends the user to an interval
        // that is not at fault.
        fail(fault, END_NOT_ABOVE_START, AxisValue::End);
    } else {
        checkIntervalCount(axis, AxisValue::Interval1, fault);
        checkIntervalCount(axis, AxisValue::Interval2, fault);
    }
    if (axis.axisType != 0) checkLogValues(axis, fault);
    return fault;
}

SettingsFault checkGraphSettings(GraphSettings& s, int16_t sizeCode) {
    if (s.legendPosition == LEGEND_OUTSIDE && highestLegendPosition(sizeCode) < LEGEND_OUTSIDE) {
        s.legendPosition = LEGEND_LOWER_LEFT;
    }
    for (const int a : CHECK_ORDER) {
        if (a == 2 && !rightAxisUsed(s)) continue;
        const AxisFault fault = checkAxis(s.axes[a]);
        if (!fault.message.empty()) return SettingsFault{fault.message, a, fault.value};
    }
    return SettingsFault{};
}

namespace {

constexpr int TEXT_COLUMN = 21;
constexpr int LEGEND_COLUMN = 63;
constexpr int DATA_NAME_COLUMN = 9;
constexpr std::array<int, SERIES_ITEMS> ITEM_COLUMNS = {23, 26, 29, 32, 35, 38};
constexpr std::array<int, AXIS_COUNT> AXIS_COLUMNS = {49, 59, 69};

constexpr int LAST_TEXT_ROW = 9;
constexpr int LAST_VALUE_ROW = 18;

bool advances(MoveKey key) {
    return key == MoveKey::Enter || key == MoveKey::Down;
}

bool sideways(MoveKey key) {
    return key == MoveKey::Tab || key == MoveKey::Right || key == MoveKey::Left;
}

FormCursor at(int row, int slot) {
    return FormCursor{row, slot};
}

FormCursor fromGraphText(FormCursor c, MoveKey key, int lastRow) {
    if (advances(key)) return at(c.row + 1, 0);
    if (key == MoveKey::Up) return c.row == TITLE_ROW ? at(lastRow, DATA_NAME_SLOT) : at(c.row - 1, 0);
    return c;
}

FormCursor fromComment(FormCursor c, MoveKey key) {
    if (sideways(key)) return at(c.row, LEGEND_SLOT);
    if (key == MoveKey::Up) return at(c.row - 1, 0);
    if (c.row == COMMENT1_ROW) return at(COMMENT2_ROW, 0);
    return key == MoveKey::Enter ? at(COMMENT1_ROW, LEGEND_SLOT) : at(FIRST_SERIES_ROW, DATA_NAME_SLOT);
}

FormCursor fromLegend(FormCursor c, MoveKey key) {
    if (sideways(key)) return at(c.row, 0);
    if (c.row == COMMENT1_ROW)
        return key == MoveKey::Up ? at(LAST_TEXT_ROW, 0) : at(COMMENT2_ROW, LEGEND_SLOT);
    if (key == MoveKey::Up) return at(COMMENT1_ROW, LEGEND_SLOT);
    return key == MoveKey::Enter ? at(FIRST_SERIES_ROW, DATA_NAME_SLOT) : at(AXIS_TYPE_ROW, FIRST_AXIS_SLOT);
}

// The data names and the items share their moves: down the series, and
// past the last series Enter goes on to the top of the next column.
FormCursor fromSeriesSide(FormCursor c, MoveKey key, int lastRow) {
    switch (key) {
        case MoveKey::Enter:
        case MoveKey::Down:
            if (c.row < lastRow) return at(c.row + 1, c.slot);
            return key == MoveKey::Enter ? at(FIRST_SERIES_ROW, c.slot + 1) : at(TITLE_ROW, 0);
        case MoveKey::Up:
            return c.row > FIRST_SERIES_ROW ? at(c.row - 1, c.slot) : at(COMMENT2_ROW, 0);
        case MoveKey::Tab:
        case MoveKey::Right:
            return at(c.row, c.slot + 1);
        case MoveKey::Left:
            break;
    }
    return c.slot == DATA_NAME_SLOT ? at(c.row, LAST_AXIS_SLOT) : at(c.row, c.slot - 1);
}

// Sideways moves leave the axis columns for the series side, where only the
// rows of the series in use have fields.
FormCursor fromAxisSideways(FormCursor c, MoveKey key, int lastRow) {
    if (key == MoveKey::Left) {
        return c.slot > FIRST_AXIS_SLOT ? at(c.row, c.slot - 1)
                                        : at(std::min(c.row, lastRow), LAST_ITEM_SLOT);
    }
    return c.slot < LAST_AXIS_SLOT ? at(c.row, c.slot + 1) : at(std::min(c.row, lastRow), DATA_NAME_SLOT);
}

FormCursor fromAxisSide(FormCursor c, MoveKey key, int lastRow) {
    if (sideways(key)) return fromAxisSideways(c, key, lastRow);
    if (c.row == AXIS_TYPE_ROW && key == MoveKey::Up) return at(COMMENT2_ROW, LEGEND_SLOT);
    if (key == MoveKey::Up) return at(c.row - 1, c.slot);
    if (c.row < GRID_ROW) return at(c.row + 1, c.slot);
    if (key == MoveKey::Enter && c.slot < LAST_AXIS_SLOT) return at(AXIS_TYPE_ROW, c.slot + 1);
    return at(TITLE_ROW, 0);
}

}  // namespace

FieldKind fieldKind(FormCursor c) {
    if (c.row <= LAST_TEXT_ROW) return FieldKind::GraphText;
    if (c.row <= COMMENT2_ROW) {
        if (c.slot == 0) return FieldKind::Comment;
        return c.row == COMMENT1_ROW ? FieldKind::LegendContent : FieldKind::LegendPosition;
    }
    if (c.slot == DATA_NAME_SLOT) return FieldKind::DataName;
    if (c.slot <= LAST_ITEM_SLOT) return FieldKind::Item;
    if (c.row == AXIS_TYPE_ROW) return FieldKind::AxisType;
    return c.row == GRID_ROW ? FieldKind::Grid : FieldKind::AxisValue;
}

int fieldColumn(FormCursor c) {
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
        case FieldKind::Comment:
            return TEXT_COLUMN;
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
            return LEGEND_COLUMN;
        case FieldKind::DataName:
            return DATA_NAME_COLUMN;
        case FieldKind::Item:
            return ITEM_COLUMNS[static_cast<size_t>(c.slot - FIRST_ITEM_SLOT)];
        case FieldKind::AxisType:
        case FieldKind::AxisValue:
        case FieldKind::Grid:
            break;
    }
    return AXIS_COLUMNS[static_cast<size_t>(c.slot - FIRST_AXIS_SLOT)];
}

int fieldWidth(FieldKind kind) {
    switch (kind) {
        case FieldKind::GraphText:
            return GRAPH_TEXT_FIELD_BYTES;
        case FieldKind::Comment:
            return 20;
        case FieldKind::DataName:
            return 12;
        case FieldKind::AxisType:
            return 7;
        case FieldKind::AxisValue:
            return 8;
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
        case FieldKind::Item:
        case FieldKind::Grid:
            break;
    }
    return 1;
}

int graphTextOf(FormCursor c) {
    return c.row - TITLE_ROW;
}

int commentOf(FormCursor c) {
    return c.row - COMMENT1_ROW;
}

int seriesOf(FormCursor c) {
    return c.row - FIRST_SERIES_ROW + 1;
}

SeriesItem itemOf(FormCursor c) {
    return static_cast<SeriesItem>(c.slot - FIRST_ITEM_SLOT);
}

int axisOf(FormCursor c) {
    return c.slot - FIRST_AXIS_SLOT;
}

AxisValue valueOf(FormCursor c) {
    return static_cast<AxisValue>(c.row - FIRST_VALUE_ROW);
}

int seriesRow(int p) {
    return FIRST_SERIES_ROW + p - 1;
}

FormCursor axisCursor(int axis, AxisValue value) {
    return at(FIRST_VALUE_ROW + static_cast<int>(value), FIRST_AXIS_SLOT + axis);
}

std::optional<MoveKey> moveKeyOf(const Key& key) {
    if (key == "\r") return MoveKey::Enter;
    if (key == "\t") return MoveKey::Tab;
    if (is_special_key(key, KeyNumber::Down)) return MoveKey::Down;
    if (is_special_key(key, KeyNumber::Up)) return MoveKey::Up;
    if (is_special_key(key, KeyNumber::Right)) return MoveKey::Right;
    if (is_special_key(key, KeyNumber::Left)) return MoveKey::Left;
    return std::nullopt;
}

FormCursor moveCursor(FormCursor c, MoveKey key, int seriesCount) {
    const int lastRow = seriesRow(std::clamp(seriesCount, 1, MAX_SERIES));
    switch (fieldKind(c)) {
        case FieldKind::GraphText:
            return fromGraphText(c, key, lastRow);
        case FieldKind::Comment:
            return fromComment(c, key);
        case FieldKind::LegendContent:
        case FieldKind::LegendPosition:
            return fromLegend(c, key);
        case FieldKind::DataName:
        case FieldKind::Item:
            return fromSeriesSide(c, key, lastRow);
        case FieldKind::AxisType:
        case FieldKind::AxisValue:
        case FieldKind::Grid:
            break;
    }
    return fromAxisSide(c, key, lastRow);
}
