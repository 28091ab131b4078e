#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "graph/series_drawing.h"
#include "graph/series_groups.h"
#include "graph/series_lines.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

namespace {

constexpr int LEFT = 100;
constexpr int BOTTOM = 320;
constexpr int SIZE = 200;  // both axes 0 to 10: 20 dots a unit

struct Row {
    float x;
    float y;  // 0 here is a blank Y cell
};

// A graph of one series on axes from 0 to 10 with the rows given in rising
// X, and nothing drawn of the series yet.
class SeriesDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_reset();
        buildSeriesTablesNow();
        d.seriesCount = 1;
        for (Axis& axis : d.axes) axis = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 0};
        frame.plotLeft = LEFT;
        frame.plotBottom = BOTTOM;
        frame.plotWidth = SIZE;
        frame.plotHeight = SIZE;
        style() = SeriesStyle{13, 7, 1, 1, 1, 1};
    }
    void TearDown() override { gfx_reset(); }

    SeriesStyle& style() { return d.seriesStyle[1]; }

    void rows(const std::vector<Row>& table) {
        resizeTable(static_cast<int>(table.size()), d);
        frame.rowOrder.clear();
        frame.groupSize.assign(table.size(), 0);
        for (size_t i = 0; i < table.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            logicalCell(row, 0, d) = cellStore(table[i].x);
            logicalCell(row, 1, d) = table[i].y == 0.0f ? EMPTY_CELL : cellStore(table[i].y);
            frame.rowOrder.push_back(static_cast<int16_t>(row));
        }
        for (size_t i = table.size(); i-- > 1;) {
            if (table[i - 1].x == table[i].x)
                frame.groupSize[i - 1] = static_cast<int16_t>(frame.groupSize[i] + 1);
        }
        d.pointCount[1] = static_cast<int16_t>(table.size());
        d.seriesStats[1].minX = table.front().x;
        d.seriesStats[1].maxX = table.back().x;
    }
    void scale() {
        frame.scaleX = SIZE / (d.axes[0].end - d.axes[0].start);
        frame.scaleY[1] = SIZE / (d.axes[1].end - d.axes[1].start);
        frame.scaleY[2] = SIZE / (d.axes[2].end - d.axes[2].start);
    }
    void draw() {
        scale();
        drawSeriesIn(d, frame);
    }
    // A value pair of the axes as the dot it lands on.
    static int sx(double x) { return LEFT + static_cast<int>(x * 20.0); }
    static int sy(double y) { return BOTTOM - static_cast<int>(y * 20.0); }

    int count(int colour) const {
        int n = 0;
        for (int y = 0; y < GFX_HEIGHT_DOTS; ++y)
            for (int x = 0; x < GFX_WIDTH_DOTS; ++x) n += gfx_point(x, y) == colour;
        return n;
    }
    // The dots of a colour, by their index on the plane.
    std::vector<int> dots(int colour) const {
        std::vector<int> out;
        for (int y = 0; y < GFX_HEIGHT_DOTS; ++y)
            for (int x = 0; x < GFX_WIDTH_DOTS; ++x)
                if (gfx_point(x, y) == colour) out.push_back(y * GFX_WIDTH_DOTS + x);
        return out;
    }
    // The columns in which colour shows, from the leftmost to the rightmost.
    std::pair<int, int> columns(int colour) const {
        std::pair<int, int> span{GFX_WIDTH_DOTS, -1};
        for (int y = 0; y < GFX_HEIGHT_DOTS; ++y)
            for (int x = 0; x < GFX_WIDTH_DOTS; ++x)
                if (gfx_point(x, y) == colour) span = {std::min(span.first, x), std::max(span.second, x)};
        return span;
    }
    bool anyOutside(int colour, int left, int top, int right, int bottom) const {
        for (int y = 0; y < GFX_HEIGHT_DOTS; ++y)
            for (int x = 0; x < GFX_WIDTH_DOTS; ++x)
                if (gfx_point(x, y) == colour && (x < left || x > right || y < top || y > bottom))
                    return true;
        return false;
    }
    void linearFit(double a, double b) {
        d.coefA[1][1] = a;
        d.coefB[1][1] = b;
        style().lineKind = 1;
    }

    Document d;
    SeriesFrame frame;
};

TEST_F(SeriesDrawing, PointGroupsAverageRowsOfEqualXAndSkipWhatCannotShow) {
    rows({{1, 2}, {2, 2}, {2, 4}, {2, 6}, {3, 0}, {4, -1}, {4, 5}});
    scale();
    std::vector<PointGroup> groups = pointGroups(d, frame, 1);
    ASSERT_EQ(groups.size(), 3u);  // X = 3 has no Y
    EXPECT_DOUBLE_EQ(groups[1].x, 2.0);
    EXPECT_DOUBLE_EQ(groups[1].mean, 4.0);
    EXPECT_NEAR(groups[1].spread, std::sqrt(8.0 / 3.0), 1e-6);  // population deviation
    EXPECT_EQ(groups[1].count, 3);
    EXPECT_DOUBLE_EQ(groups[0].spread, 0.0);
    EXPECT_DOUBLE_EQ(groups[2].mean, 2.0);

    // A logarithmic vertical axis leaves out values it cannot place and
    // averages the logarithms of the rest.
    d.axes[1].axisType = -1;
    groups = pointGroups(d, frame, 1);
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_NEAR(groups[1].mean, (std::log10(2.0) + std::log10(4.0) + std::log10(6.0)) / 3.0, 1e-6);
    EXPECT_DOUBLE_EQ(groups[2].mean, std::log10(5.0));
    EXPECT_EQ(groups[2].count, 1);
    // A logarithmic horizontal axis has no place for X <= 0.
    d.axes[1].axisType = 0;
    d.axes[0].axisType = -1;
    rows({{0, 2}, {10, 3}});
    groups = pointGroups(d, frame, 1);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_DOUBLE_EQ(groups[0].x, 1.0);
}

TEST_F(SeriesDrawing, OneUsableRowDrawsItsMarkerButNoLine) {
    rows({{5, 5}});
    style().marker = 2;
    style().lineKind = 6;
    draw();
    EXPECT_EQ(count(SERIES_LINE_COLOUR), 0);
    EXPECT_EQ(count(MARKER_COLOUR), 37);  // the dots of the filled circle
    EXPECT_EQ(gfx_point(sx(5), sy(5)), MARKER_COLOUR);
}

TEST_F(SeriesDrawing, EqualXMakeOneBarredMarkerOrSeparateMarkers) {
    rows({{2, 2}, {5, 2}, {5, 4}, {5, 6}, {8, 2}});
    style().marker = 14;  // open circle with error bar
    draw();
    // Mean 4, spread sqrt(8/3) = 1.633 units = 33 dots either way.
    const int x = sx(5);
    const int y = sy(4);
    for (int dx = -2; dx <= 2; ++dx) {
        EXPECT_EQ(gfx_point(x + dx, y - 33), MARKER_COLOUR) << dx;
        EXPECT_EQ(gfx_point(x + dx, y + 33), MARKER_COLOUR) << dx;
    }
    EXPECT_EQ(gfx_point(x, y - 34), 0);
    EXPECT_EQ(gfx_point(x, y + 34), 0);
    EXPECT_EQ(gfx_point(x - 3, y), MARKER_COLOUR);  // the circle's left edge
    EXPECT_EQ(gfx_point(x, sy(2) + 3), 0);          // no marker at the group's rows

    gfx_reset();
    style().marker = 1;
    draw();
    for (const int row : {2, 4, 6}) {
        EXPECT_EQ(gfx_point(x - 3, sy(row)), MARKER_COLOUR) << row;
        EXPECT_EQ(gfx_point(x, sy(row) - 3), MARKER_COLOUR) << row;
    }
    EXPECT_EQ(gfx_point(x, y - 33), 0);
}

TEST_F(SeriesDrawing, ErrorBarsStopAtTheFrameWithoutWhisker) {
    rows({{5, -1}, {5, 11}});
    style().marker = 25;
    draw();
    // Spread 6 units = 120 dots from the mean at 5: both ends lie beyond the frame.
    const int x = sx(5);
    EXPECT_EQ(gfx_point(x, BOTTOM - SIZE), MARKER_COLOUR);
    EXPECT_EQ(gfx_point(x, BOTTOM), MARKER_COLOUR);
    EXPECT_EQ(gfx_point(x, BOTTOM - SIZE - 1), 0);
    EXPECT_EQ(gfx_point(x, BOTTOM + 1), 0);
    EXPECT_EQ(gfx_point(x - 2, BOTTOM - SIZE), 0);
    EXPECT_EQ(gfx_point(x + 2, BOTTOM), 0);
}

TEST_F(SeriesDrawing, MarkersOutsideTheFrameAreNotPut) {
    rows({{-1, 5}, {5, 11}, {10, 10}});
    style().marker = 8;
    draw();
    // Only the corner point lies inside (the frame lines count as inside).
    EXPECT_EQ(count(MARKER_COLOUR), 25);
    EXPECT_EQ(gfx_point(sx(10), sy(10)), MARKER_COLOUR);
}

TEST_F(SeriesDrawing, PolylineRunsThroughTheMeanOfEachGroup) {
    rows({{1, 1}, {5, 2}, {5, 4}, {5, 6}, {9, 1}});
    style().lineKind = 6;
    draw();
    EXPECT_EQ(gfx_point(sx(5), sy(4)), SERIES_LINE_COLOUR);
    EXPECT_EQ(gfx_point(sx(1), sy(1)), SERIES_LINE_COLOUR);
    EXPECT_EQ(gfx_point(sx(9), sy(1)), SERIES_LINE_COLOUR);
    EXPECT_EQ(gfx_point(sx(3), sy(2.5)), SERIES_LINE_COLOUR);
    EXPECT_EQ(gfx_point(sx(5), sy(2)), 0);
    EXPECT_EQ(columns(SERIES_LINE_COLOUR), std::make_pair(sx(1), sx(9)));
}

TEST_F(SeriesDrawing, WidthsThickenAcrossTheLine) {
    rows({{1, 5}, {9, 5}, {9.01f, 9}});
    style().lineKind = 6;
    const int y = sy(5);
    for (const int width : {1, 2, 3}) {
        gfx_reset();
        style().lineWidth = static_cast<int16_t>(width);
        draw();
        EXPECT_EQ(gfx_point(sx(5), y), SERIES_LINE_COLOUR) << width;
        EXPECT_EQ(gfx_point(sx(5), y - 1) == SERIES_LINE_COLOUR, width >= 2) << width;
        EXPECT_EQ(gfx_point(sx(5), y + 1) == SERIES_LINE_COLOUR, width == 3) << width;
        // The steep last segment is thickened sideways instead.
        EXPECT_EQ(gfx_point(sx(9) + 1, sy(7)) == SERIES_LINE_COLOUR, width >= 2) << width;
    }
}

TEST_F(SeriesDrawing, ExtentClipsEveryKindOfLineToTheSeriesData) {
    rows({{2, 2}, {4, 4}, {6, 6}, {8, 8}});
    struct Case {
        int extent;
        int left;
        int right;
    };
    // Edges lie one dot inside the frame, or inside the data's X range of 2 to 8.
    const Case cases[] = {{1, LEFT + 1, LEFT + SIZE - 1},
                          {2, sx(2) + 1, LEFT + SIZE - 1},
                          {3, LEFT + 1, sx(8) - 1},
                          {4, sx(2) + 1, sx(8) - 1}};
    for (const int kind : {1, 20}) {
        for (const Case& c : cases) {
            gfx_reset();
            linearFit(0.0, 1.0);
            style().lineKind = static_cast<int16_t>(kind);
            style().extent = static_cast<int16_t>(c.extent);
            draw();
            EXPECT_EQ(columns(SERIES_LINE_COLOUR), std::make_pair(c.left, c.right))
                << kind << "/" << c.extent;
        }
    }
    scale();
    EXPECT_EQ(extentClip(d, frame, 1), (ClipRect{sx(2) + 1, BOTTOM - SIZE + 1, sx(8) - 1, BOTTOM - 1}));
}

TEST_F(SeriesDrawing, FittedCurveFollowsItsFormula) {
    rows({{1, 1}, {9, 9}});
    linearFit(1.0, 0.5);
    draw();
    for (const double x : {1.0, 3.0, 5.0, 7.0})
        EXPECT_EQ(gfx_point(sx(x), sy(1.0 + 0.5 * x)), SERIES_LINE_COLOUR) << x;
    EXPECT_EQ(gfx_point(sx(5), sy(3.5) - 2), 0);
}

TEST_F(SeriesDrawing, LogarithmicCurvesStartRightOfZero) {
    struct Case {
        float start;
        float end;
        int16_t type;
        int formula;
        double u;
    };
    const Case cases[] = {{-10, 10, 0, 4, 0.01}, {-10, 10, 0, 3, 0.01}, {0, 5, 0, 4, 0.005},
                          {-10, 10, 0, 1, -10},  {-10, -1, 0, 3, 1e-9}, {-2, 3, -1, 4, -2}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(fittedCurveStart(Axis{c.start, c.end, 1, 1, c.type, 0}, c.formula), c.u)
            << c.start << " " << c.formula;
    }
}

TEST_F(SeriesDrawing, FittedValuesALogAxisCannotShowAreClippedAway) {
    rows({{1, 1}, {9, 9}});
    d.axes[1] = Axis{0.0f, 1.0f, 1.0f, 1.0f, -1, 0};  // 1 to 10
    linearFit(-4.0, 1.0);                             // y <= 0 up to x = 4
    draw();
    EXPECT_FALSE(anyOutside(SERIES_LINE_COLOUR, LEFT + 1, BOTTOM - SIZE + 1, LEFT + SIZE - 1, BOTTOM - 1));
    // From x = 5 (y = 1) on the curve shows.
    EXPECT_EQ(gfx_point(sx(7), BOTTOM - static_cast<int>(std::nearbyint(std::log10(3.0) * SIZE))),
              SERIES_LINE_COLOUR);
    EXPECT_GT(columns(SERIES_LINE_COLOUR).first, sx(4.9));
}

TEST_F(SeriesDrawing, AFailingFittedValueEndsTheLine) {
    rows({{1, 1}, {9, 9}});
    d.coefA[2][1] = 0.0;
    d.coefB[2][1] = 100.0;  // exp(100 x) leaves the float range at x = 0.89
    style().lineKind = 2;
    style().extent = 1;
    draw();
    EXPECT_LT(columns(SERIES_LINE_COLOUR).second, sx(1));
}

TEST_F(SeriesDrawing, FreeCurveZOnManyPointsIsAStraightLineToBothEdges) {
    std::vector<Row> table;
    for (int i = 0; i < 30; ++i) table.push_back({2.0f + 0.2f * i, 1.0f + 0.1f * i});
    rows(table);
    style().lineKind = 35;
    draw();
    // The line y = 0.5 x runs on from the data along its tangent.
    EXPECT_EQ(columns(SERIES_LINE_COLOUR), std::make_pair(LEFT + 1, LEFT + SIZE - 1));
    for (const double x : {0.5, 3.0, 9.5}) EXPECT_EQ(gfx_point(sx(x), sy(0.5 * x)), SERIES_LINE_COLOUR) << x;
}

TEST_F(SeriesDrawing, TrialDrawsTheSixFreeCurvesThinInTheirOwnColour) {
    rows({{1, 1}, {2, 6}, {3, 2}, {4, 7}, {5, 3}, {6, 8}, {7, 2}, {8, 5}});
    style().lineKind = 36;
    style().lineWidth = 3;
    draw();
    EXPECT_EQ(count(SERIES_LINE_COLOUR), 0);
    const std::vector<int> trial = dots(TRIAL_LINE_COLOUR);
    // The same picture as the curves A, F, K, P, U and Z drawn thin one over
    // the other.
    std::vector<int> curves;
    style().lineWidth = 1;
    for (int kind = 10; kind <= 35; kind += 5) {
        gfx_reset();
        style().lineKind = static_cast<int16_t>(kind);
        draw();
        const std::vector<int> one = dots(SERIES_LINE_COLOUR);
        EXPECT_FALSE(one.empty()) << kind;
        curves.insert(curves.end(), one.begin(), one.end());
    }
    std::sort(curves.begin(), curves.end());
    curves.erase(std::unique(curves.begin(), curves.end()), curves.end());
    EXPECT_EQ(trial, curves);
}

TEST_F(SeriesDrawing, NoLineAndNoMarkerDrawNothing) {
    rows({{1, 1}, {5, 5}, {9, 2}});
    draw();
    EXPECT_EQ(count(0), GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS);
}

}  // namespace
