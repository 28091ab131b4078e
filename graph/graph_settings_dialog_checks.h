#pragma once
// The checks the graph settings must pass before they are written and the
// graph is drawn from them.

#include <cstdint>
#include <string_view>

#include "graph/graph_settings_dialog_state.h"

inline constexpr std::string_view END_NOT_ABOVE_START =
    "軸数値の終了値を、開始値より大きく設定してください ....";
inline constexpr std::string_view TOO_MANY_TICKS = "軸数値設定の目盛り間隔が小さすぎます ....";
inline constexpr std::string_view INVALID_INTERVAL = "軸数値の目盛り間隔が不正です ....";
inline constexpr std::string_view LOG_VALUE_RANGE =
    "Ｌｏｇ軸数値は-38～38の範囲の整数を設定してください　....";

struct AxisFault {
    std::string_view message;            // empty when the axis passes
    AxisValue value = AxisValue::Start;  // the row the user is sent to
};

// Every test is made; a later failing test replaces the fault of an
// earlier one.
AxisFault checkAxis(const Axis& axis);

struct SettingsFault {
    std::string_view message;  // empty when everything passes
    int axis = 0;
    AxisValue value = AxisValue::Start;
};

// Moves a legend position that a narrow plot cannot take inside, then checks
// the axes the graph will draw: the right one only when a series uses it.
// The first axis with a fault ends the checks.
SettingsFault checkGraphSettings(GraphSettings& s, int16_t sizeCode);
