#include "graph/graph_settings_dialog_checks.h"

#include <array>
#include <cmath>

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
