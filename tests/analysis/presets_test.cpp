#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/calculation.h"
#include "analysis/fits.h"
#include "analysis/graph_presets.h"
#include "engine_fixture.h"

namespace {

TEST(GraphPresets, RoundAxes) {
    const struct {
        float lo, hi;
        int divisions;
        AxisPreset expected;
    } cases[] = {
        {0.3f, 9.7f, 10, {0, 10, 1, 2}},
        {0.3f, 9.7f, 16, {0, 10, 1, 2}},
        {-9.7f, -0.3f, 10, {-10, 0, 1, 2}},
        {5, 5, 10, {0, 10, 1, 2}},
        {-5, -5, 10, {-10, 0, 1, 2}},
        // -1 to 1 is built mirrored; its upper end goes up to a multiple of
        // the label interval before the mirror is undone.
        {0, 0, 10, {-1.2f, 1, 0.2f, 0.4f}},
        {12, 87, 10, {0, 100, 10, 20}},
        {50, 60, 10, {50, 62, 2, 2}},
        {1, 4, 16, {0, 5, 0.5f, 1}},
        {-3, 7, 10, {-4, 8, 2, 2}},
        {0.002f, 0.0031f, 10, {0.002f, 0.0032f, 0.0002f, 0.0002f}},
    };
    for (const auto& c : cases) {
        AppState s;
        CalcTrap trap(s);
        const AxisPreset p = presetAxis(c.lo, c.hi, c.divisions, trap);
        EXPECT_FLOAT_EQ(p.start, c.expected.start) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(p.end, c.expected.end) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(p.interval1, c.expected.interval1) << c.lo << ".." << c.hi;
        EXPECT_FLOAT_EQ(p.interval2, c.expected.interval2) << c.lo << ".." << c.hi;
        EXPECT_EQ(trap.faults(), 0);
    }
}

// Near the float32 limit a rounded end or start would overflow; that step is
// skipped and the axis keeps the data's end, never an infinite one.
TEST(GraphPresets, AxesAtTheFloatLimitStayFinite) {
    const struct {
        float lo, hi;
        int divisions;
        AxisPreset expected;
    } cases[] = {
        {2e38f, 2e38f, 10, {0, 2e38f, 2e37f, 4e37f}},
        {-2e38f, -2e38f, 10, {-2e38f, 0, 2e37f, 4e37f}},
        {3.4e38f, 3.4e38f, 16, {0, 3.4e38f, 5e37f, 5e37f}},
        {-3.4e38f, 3.4e38f, 10, {-3.4e38f, 3.4e38f, 1e38f, 1e38f}},
        {-3.4e38f, 3.4e38f, 16, {-3.4e38f, 3.4e38f, 5e37f, 1e38f}},
    };
    for (const auto& c : cases) {
        AppState s;
        CalcTrap trap(s);
        const AxisPreset p = presetAxis(c.lo, c.hi, c.divisions, trap);
        EXPECT_FLOAT_EQ(p.start, c.expected.start) << c.lo << ".." << c.hi << " /" << c.divisions;
        EXPECT_FLOAT_EQ(p.end, c.expected.end) << c.lo << ".." << c.hi << " /" << c.divisions;
        EXPECT_FLOAT_EQ(p.interval1, c.expected.interval1) << c.lo << ".." << c.hi << " /" << c.divisions;
        EXPECT_FLOAT_EQ(p.interval2, c.expected.interval2) << c.lo << ".." << c.hi << " /" << c.divisions;
        EXPECT_GT(trap.faults(), 0);
    }
}

TEST(GraphPresets, LinesMarkersLegendAndAxes) {
    Document d;
    // Y1 rises on a line, Y2 is scattered, Y3 has one point, Y4 none.
    fillColumns(d, {{1, 2, 3, 4, 5},
                    {2, 4, 6, 8, 10},
                    {5, 1, 6, 2, 4},
                    {BLANK, 3, BLANK, BLANK, BLANK},
                    {BLANK, BLANK, BLANK, BLANK, BLANK}});
    d.axes[1].axisType = -1;
    d.legendCode = 214;
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_EQ(d.seriesStyle[1].lineKind, 1);
    EXPECT_EQ(d.seriesStyle[2].lineKind, 6);  // |r| <= 0.7
    EXPECT_EQ(d.seriesStyle[3].lineKind, 7);
    EXPECT_EQ(d.seriesStyle[3].marker, 3);
    EXPECT_EQ(d.seriesStyle[4].lineKind, 7);
    EXPECT_EQ(d.seriesStyle[4].marker, 13);
    EXPECT_EQ(d.legendCode, 314);  // rising data: lower right
    for (const Axis& a : d.axes) {
        EXPECT_EQ(a.axisType, 0);
    }
    EXPECT_EQ(d.axes[0].grid, 2);
    EXPECT_EQ(d.axes[1].grid, 2);
    EXPECT_EQ(d.axes[0].start, 0.0f);
    EXPECT_EQ(d.axes[0].end, 6.0f);
    EXPECT_EQ(d.axes[1].start, 0.0f);
    EXPECT_EQ(d.axes[1].end, 12.0f);
    EXPECT_EQ(d.axes[2].start, d.axes[1].start);
    EXPECT_EQ(d.axes[2].end, d.axes[1].end);
    EXPECT_EQ(d.axes[2].interval1, d.axes[1].interval1);
    EXPECT_EQ(d.axes[2].interval2, d.axes[1].interval2);
}

TEST(GraphPresets, LegendFollowsTheSignsOfTheLines) {
    const struct {
        int16_t before, after;
        std::vector<float> y1, y2;
    } cases[] = {
        {232, 332, {1, 2, 3}, {3, 2, 1}},  // one up, one down: lower right
        {332, 232, {3, 2, 1}, {3, 2, 2}},  // falling: upper right
        {532, 532, {3, 2, 1}, {3, 2, 2}},  // outside the frame it stays
    };
    for (const auto& c : cases) {
        Document d;
        fillColumns(d, {{1, 2, 3}, c.y1, c.y2});
        d.legendCode = c.before;
        AppState s;
        s.recalcFlags = RECALC_ALL;
        calculateOwed(d, s);
        EXPECT_EQ(d.legendCode, c.after) << c.before;
    }
}

TEST(GraphPresets, ATableWithoutPointsKeepsTheAxes) {
    Document d;
    fillColumns(d, {{1, 2, BLANK}, {BLANK, BLANK, 4}});
    d.axes[0] = Axis{-5, 5, 1, 5, 0, 1};
    AppState s;
    s.recalcFlags = RECALC_ALL;
    calculateOwed(d, s);
    EXPECT_EQ(d.axes[0].start, -5.0f);
    EXPECT_EQ(d.axes[0].end, 5.0f);
    EXPECT_EQ(d.axes[0].interval2, 5.0f);
    EXPECT_EQ(d.seriesStyle[1].marker, 13);
}

TEST(EvaluateFit, ValuesOfTheStoredFormulas) {
    Document d;
    for (int k = 1; k <= 5; ++k) {
        d.coefA[k][2] = 0.5;
        d.coefB[k][2] = 2.0;
    }
    d.coefC[2] = -1.0;
    const struct {
        int k;
        double x;
        double expected;
    } cases[] = {
        {1, 3, 6.5},
        {2, 1, std::exp(2.5)},
        {3, std::exp(1.0), 2.5},
        {4, 2, std::exp(0.5) * 4.0},
        {5, 3, 0.5 * 9 + 6 - 1},
    };
    for (const auto& c : cases) {
        AppState s;
        const std::optional<float> y = evaluateFit(2, c.k, c.x, d, s);
        ASSERT_TRUE(y.has_value()) << c.k;
        EXPECT_FLOAT_EQ(*y, static_cast<float>(c.expected)) << c.k;
        EXPECT_EQ(s.errorFlag, 0);
    }
}

TEST(EvaluateFit, FaultsAndUnknownFormulasHaveNoValue) {
    Document d;
    d.coefA[2][1] = 0.0;
    d.coefB[2][1] = 100.0;
    d.coefA[3][1] = 1.0;
    d.coefB[3][1] = 1.0;
    d.coefA[4][1] = 1.0;
    d.coefB[4][1] = 1.0;
    const struct {
        int k;
        double x;
        int16_t errorCode;
    } cases[] = {
        {3, 0.0, 5},   // ln 0
        {4, -2.0, 5},  // ln of a negative x
        {2, 1.0, 6},   // e^100 is beyond a float32
        {6, 1.0, 0},   // no such formula: no value and no fault
        {0, 1.0, 0},
    };
    for (const auto& c : cases) {
        AppState s;
        EXPECT_FALSE(evaluateFit(1, c.k, c.x, d, s).has_value()) << c.k;
        EXPECT_EQ(s.errorFlag, c.errorCode != 0 ? -1 : 0) << c.k;
        EXPECT_EQ(s.errorCode, c.errorCode) << c.k;
    }
}

}  // namespace
