/*
 * Checks the rules that decide whether graph settings can be drawn, without opening the form.
 * checkAxis() judges one axis and returns a message with the value at fault; an empty message
 * means that the axis passes. checkGraphSettings() does this for the axes in use, adds the number
 * of the failing axis, and also changes its argument where the legend position does not suit the
 * figure size. The tests start from validSettings() and spoil chosen values, so the fault that
 * comes back shows the order of the checks.
 */
#include "graph/graph_settings_dialog_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int16_t NORMAL = 0;
constexpr int16_t LOG = -1;

struct AxisCase {
    const char* what;
    Axis axis;
    std::string_view message;  // empty: passes
    // Compared only when a message is expected; passing rows carry Start as a filler.
    AxisValue value;
};

TEST(GraphSettingsChecks, AxisValuesAreTestedAsTheGraphNeedsThem) {
    using V = AxisValue;
    // The braces give start, end, the two intervals, type and grid. Ticks are limited by range
    // over interval: 1000 / 5 = 200 passes, 1000 / 1 is refused. An end that is not above the
    // start is reported ahead of a bad interval. On a log axis a start that is not whole is
    // reported at Interval1, and ahead of the limit of 38.
    const AxisCase cases[] = {
        {"plain axis", {0, 10, 1, 2, NORMAL, 0}, {}, V::Start},
        {"200 intervals", {0, 1000, 5, 100, NORMAL, 0}, {}, V::Start},
        {"1000 intervals", {0, 1000, 1, 100, NORMAL, 0}, TOO_MANY_TICKS, V::Interval1},
        {"interval wider than the axis", {0, 10, 20, 5, NORMAL, 0}, INVALID_INTERVAL, V::Interval1},
        {"label interval too fine", {0, 10, 1, 0.01f, NORMAL, 0}, TOO_MANY_TICKS, V::Interval2},
        {"both intervals wrong: the later one is reported",
         {0, 10, 0.01f, 20, NORMAL, 0},
         INVALID_INTERVAL,
         V::Interval2},
        {"exactly one interval", {0, 10, 10, 10, NORMAL, 0}, {}, V::Start},
        {"end below start", {10, 0, 1, 2, NORMAL, 0}, END_NOT_ABOVE_START, V::End},
        {"end equal to start", {5, 5, 1, 2, NORMAL, 0}, END_NOT_ABOVE_START, V::End},
        {"interval never set up", {0, 10, 0, 2, NORMAL, 0}, INVALID_INTERVAL, V::Interval1},
        {"range without intervals", {0, 0, 0, 0, NORMAL, 0}, END_NOT_ABOVE_START, V::End},
        {"log decades", {-2, 3, 0.2f, 1, LOG, 0}, {}, V::Start},
        {"log fraction 0.3", {-2, 3, 0.3f, 1, LOG, 0}, INVALID_INTERVAL, V::Interval1},
        {"log whole tick interval", {-2, 3, 2, 1, LOG, 0}, {}, V::Start},
        {"log start not whole", {-2.5f, 3, 1, 1, LOG, 0}, INVALID_INTERVAL, V::Interval1},
        {"log label interval not whole", {-2, 3, 1, 1.5f, LOG, 0}, INVALID_INTERVAL, V::Interval1},
        {"log beyond 38", {-2, 39, 1, 1, LOG, 0}, LOG_VALUE_RANGE, V::Interval1},
        {"log beyond -38 and not whole", {-39.5f, 3, 1, 1, LOG, 0}, INVALID_INTERVAL, V::Interval1},
        {"log end below start", {3, -2, 1, 1, LOG, 0}, END_NOT_ABOVE_START, V::End},
        {"any type but 0 is log", {-2, 3, 0.3f, 1, 1, 0}, INVALID_INTERVAL, V::Interval1},
    };
    for (const AxisCase& c : cases) {
        const AxisFault fault = checkAxis(c.axis);
        EXPECT_EQ(fault.message, c.message) << c.what;
        if (!c.message.empty()) {
            EXPECT_EQ(fault.value, c.value) << c.what;
        }
    }
}

GraphSettings validSettings() {
    GraphSettings s;
    s.seriesCount = 2;
    s.legendContent = 2;
    s.legendPosition = 2;
    // Ten tick intervals and five label intervals pass, so a fault in a test comes from what that
    // test changes.
    for (Axis& axis : s.axes) axis = Axis{0, 10, 1, 2, NORMAL, 0};
    return s;
}

TEST(GraphSettingsChecks, TheRightAxisCountsOnlyWhenASeriesUsesIt) {
    GraphSettings s = validSettings();
    // A default Axis has an end that is not above its start, which goes unnoticed until a series
    // in use refers to it.
    s.axes[2] = Axis{};
    EXPECT_TRUE(checkGraphSettings(s, 311).message.empty());
    s.styles[2].yAxis = 2;
    const SettingsFault fault = checkGraphSettings(s, 311);
    EXPECT_EQ(fault.message, END_NOT_ABOVE_START);
    EXPECT_EQ(fault.axis, 2);
    // A series beyond those in use does not count.
    s.styles[2].yAxis = 1;
    s.styles[3].yAxis = 2;
    EXPECT_TRUE(checkGraphSettings(s, 311).message.empty());
}

TEST(GraphSettingsChecks, AxesAreCheckedRightLeftHorizontalAndTheFirstFaultStops) {
    GraphSettings s = validSettings();
    s.styles[1].yAxis = 2;
    // 10 / 0.001 asks for 10000 ticks on the horizontal axis, and the left one has a label
    // interval of 20 on a range of 10. The left axis is reported first, until a reversed right
    // axis goes ahead of it.
    s.axes[0] = Axis{0, 10, 0.001f, 2, NORMAL, 0};
    s.axes[1] = Axis{0, 10, 1, 20, NORMAL, 0};
    SettingsFault fault = checkGraphSettings(s, 311);
    EXPECT_EQ(fault.axis, 1);
    EXPECT_EQ(fault.value, AxisValue::Interval2);
    s.axes[2] = Axis{10, 0, 1, 2, NORMAL, 0};
    fault = checkGraphSettings(s, 311);
    EXPECT_EQ(fault.axis, 2);
    EXPECT_EQ(fault.value, AxisValue::End);
    s.axes[1] = s.axes[2] = validSettings().axes[1];
    fault = checkGraphSettings(s, 311);
    EXPECT_EQ(fault.axis, 0);
    EXPECT_EQ(fault.message, TOO_MANY_TICKS);
}

TEST(GraphSettingsChecks, ANarrowPlotMovesAnOutsideLegendInside) {
    GraphSettings s = validSettings();
    s.legendPosition = 5;
    // The settings are changed in place. The hundreds digit of the size code decides: 2 keeps
    // position 5, 3 turns it into 4.
    checkGraphSettings(s, 211);
    EXPECT_EQ(s.legendPosition, 5);
    checkGraphSettings(s, 311);
    EXPECT_EQ(s.legendPosition, 4);
    // Also when an axis fails.
    s.legendPosition = 5;
    s.axes[0].end = -1;
    EXPECT_FALSE(checkGraphSettings(s, 312).message.empty());
    EXPECT_EQ(s.legendPosition, 4);
}

}  // namespace
