#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/model/document.h"
#include "graph/plot_graph_layout.h"

namespace {

// A document of two series named "Temp" and "Pressure" against the left
// axis, without a legend unless a test asks for one.
Document twoSeries() {
    Document d;
    d.seriesCount = 2;
    d.itemNames[1] = "Temp";
    d.itemNames[2] = "Pressure";
    d.legendCode = 212;
    for (Axis& axis : d.axes) axis = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 0};
    return d;
}

TEST(PlotLayout, FrameFollowsSizesAndTitlePosition) {
    struct Case {
        int16_t sizeCode, titleCode;
        int width, height, left, bottom;
    };
    const Case cases[] = {
        {311, 12, 460, 288, 90, 296},   // the start-up format
        {111, 12, 288, 288, 176, 296},  //
        {221, 11, 316, 316, 162, 324},  //
        {312, 22, 460, 288, 90, 328},   // a title on top moves the plot 32 dots down
        {121, 24, 288, 316, 176, 356},
    };
    for (const Case& c : cases) {
        Document d = twoSeries();
        d.sizeCode = c.sizeCode;
        d.titleCode = c.titleCode;
        const PlotLayout layout = computePlotLayout(d);
        EXPECT_EQ(layout.plotWidth, c.width) << c.sizeCode;
        EXPECT_EQ(layout.plotHeight, c.height) << c.sizeCode;
        EXPECT_EQ(layout.plotLeft, c.left) << c.sizeCode;
        EXPECT_EQ(layout.plotBottom, c.bottom) << c.sizeCode << " " << c.titleCode;
        EXPECT_EQ(layout.top(), c.titleCode / 10 == 2 ? 40 : 8);
    }
}

TEST(PlotLayout, LegendSizeFromNamesAndComments) {
    struct Case {
        const char* what;
        int16_t legendCode;
        const char* comment1;
        const char* comment2;
        int width, height;
    };
    // "Pressure" is the longest name (8 characters).
    const Case cases[] = {
        {"names", 222, "", "", 8 * 8 + 56, 18 * 2 + 2},
        {"names and comments", 232, "First", "", 8 * 8 + 56, 18 * 3 + 2},
        {"comment 2 alone takes both lines", 232, "", "Second one^2^", 8 * 8 + 56, 18 * 4 + 2},
        {"comments wider than names", 232, "", "A longer comment 123", 20 * 8 + 8, 18 * 4 + 2},
        {"comments only", 242, "First", "", 5 * 8 + 8, 18 * 1 + 2},
        {"no comments to show", 242, "", "", 0, 0},
        {"no legend", 212, "First", "Second", 0, 0},
    };
    for (const Case& c : cases) {
        Document d = twoSeries();
        d.legendCode = c.legendCode;
        d.comments[0] = c.comment1;
        d.comments[1] = c.comment2;
        const PlotLayout layout = computePlotLayout(d);
        EXPECT_EQ(layout.legendW, c.width) << c.what;
        EXPECT_EQ(layout.legendH, c.height) << c.what;
    }
}

TEST(PlotLayout, SeriesWithoutNameOrWithoutMarksAreNotListed) {
    Document d = twoSeries();
    d.seriesCount = 4;
    d.legendCode = 222;
    d.itemNames[3] = "   ";  // no name
    d.itemNames[4] = "Flow";
    d.seriesStyle[4].marker = 13;
    d.seriesStyle[4].lineKind = 7;  // draws nothing
    EXPECT_TRUE(hasLegendEntry(d, 1));
    EXPECT_FALSE(hasLegendEntry(d, 3));
    EXPECT_FALSE(hasLegendEntry(d, 4));
    EXPECT_EQ(computePlotLayout(d).legendH, 18 * 2 + 2);
    // A marker alone, or a line alone, is enough; the names follow the
    // column order.
    d.seriesStyle[4].marker = 2;
    EXPECT_TRUE(hasLegendEntry(d, 4));
    d.columnOrder[1] = 3;
    d.columnOrder[3] = 1;
    EXPECT_FALSE(hasLegendEntry(d, 1));
    EXPECT_TRUE(hasLegendEntry(d, 3));
}

TEST(PlotLayout, LegendPositionsInsideAndOutside) {
    struct Case {
        int16_t legendCode;
        bool rightAxis;
        int left, x, y;
    };
    // Size 2 by 1: 316 by 288 dots, left at 162; the legend is 120 by 38.
    const Case cases[] = {
        {122, false, 162, 166, 12},
        {222, false, 162, 162 + 316 - 120 - 4, 12},
        {322, false, 162, 162 + 316 - 120 - 4, 296 - 38 - 4},
        {422, false, 162, 166, 296 - 38 - 4},
        // Outside, the plot moves left by 8 and half the legend; without a
        // right axis 32 dots of it come back.
        {522, false, 162 - 8 - 60 + 32, 126 + 316 + 12, 8},
        {522, true, 162 - 8 - 60, 94 + 316 + 12 + 64, 8},
        {422, true, 162, 166, 296 - 38 - 4},
    };
    for (const Case& c : cases) {
        Document d = twoSeries();
        d.sizeCode = 211;
        d.legendCode = c.legendCode;
        if (c.rightAxis) d.seriesStyle[2].yAxis = 2;
        const PlotLayout layout = computePlotLayout(d);
        EXPECT_EQ(layout.rightAxisUsed, c.rightAxis ? -1 : 0);
        EXPECT_EQ(layout.plotLeft, c.left) << c.legendCode;
        EXPECT_EQ(layout.legendX, c.x) << c.legendCode;
        EXPECT_EQ(layout.legendY, c.y) << c.legendCode;
    }
}

TEST(PlotLayout, RightAxisWhenASeriesShowsAgainstIt) {
    Document d = twoSeries();
    d.seriesStyle[2].yAxis = 2;
    d.seriesStyle[2].marker = 13;
    d.seriesStyle[2].lineKind = 7;
    EXPECT_EQ(computePlotLayout(d).rightAxisUsed, 0) << "nothing of it is drawn";
    d.seriesStyle[2].lineKind = 6;
    d.itemNames[2] = "";
    EXPECT_EQ(computePlotLayout(d).rightAxisUsed, -1) << "a line without a name still needs its axis";
    d.seriesCount = 1;
    EXPECT_EQ(computePlotLayout(d).rightAxisUsed, 0) << "series beyond the count are not drawn";
}

TEST(PlotLayout, DecadeExponents) {
    struct Case {
        float start, end, interval2;
        int exponent;
    };
    const Case cases[] = {
        {0.0f, 20000.0f, 5000.0f, 4},   // end at or above 10000
        {0.0f, 10000.0f, 1000.0f, 4},   //
        {0.0f, 9999.0f, 1000.0f, 0},    //
        {0.0f, 0.05f, 0.005f, -2},      // a small interval; the exponent of the end value
        {0.0f, 0.01f, 0.001f, -2},      // the float nearest 0.01 still counts as 10^-2
        {0.0f, 1.0f, 0.01f, 0},         // 0.01 itself is not small
        {-5000.0f, 0.0f, 1000.0f, 3},   // end 0: the start decides
        {-1000.0f, 500.0f, 100.0f, 2},  // start at or below -1000
        {-999.0f, 500.0f, 100.0f, 0},  {0.0f, 0.0f, 0.001f, 0},  // nothing to take a logarithm of
    };
    for (const Case& c : cases) {
        Document d = twoSeries();
        d.axes[0] = Axis{c.start, c.end, c.interval2, c.interval2, 0, 0};
        d.axes[1] = d.axes[0];
        d.axes[2] = d.axes[0];
        PlotLayout layout = computePlotLayout(d);
        EXPECT_EQ(layout.axisExponent[0], c.exponent) << c.start << ".." << c.end;
        EXPECT_EQ(layout.axisExponent[1], c.exponent) << c.start << ".." << c.end;
        EXPECT_EQ(layout.axisExponent[2], 0) << "no right axis";
        d.seriesStyle[1].yAxis = 2;
        layout = computePlotLayout(d);
        EXPECT_EQ(layout.axisExponent[2], c.exponent) << c.start << ".." << c.end;
    }
}

TEST(PlotLayout, TextPositions) {
    Document d = twoSeries();
    d.sizeCode = 211;  // 316 by 288 at x 162: centre (320, 152)
    d.graphTexts[0] = "Title";
    d.graphTexts[1] = "Time [s]";
    d.graphTexts[2] = "Left";
    d.graphTexts[3] = "A name that is far too long for the side";  // 40 characters
    d.seriesStyle[2].yAxis = 2;
    PlotLayout layout = computePlotLayout(d);
    EXPECT_EQ(layout.textPos[0].x, 320 - 20);
    EXPECT_EQ(layout.textPos[0].y, 296 + 67);
    EXPECT_EQ(layout.textPos[1].x, 320 - 32);
    EXPECT_EQ(layout.textPos[1].y, 296 + 28);
    EXPECT_EQ(layout.textPos[2].x, 162 - 60);
    EXPECT_EQ(layout.textPos[2].y, 152 + 16);
    EXPECT_EQ(layout.textPos[3].x, 162 + 316 + 48);
    EXPECT_EQ(layout.textPos[3].y, 8 * 40) << "turned upwards it would run off the top";

    d.sizeCode = 221;  // vertical size 2: the title comes 10 dots nearer
    EXPECT_EQ(computePlotLayout(d).textPos[0].y, 324 + 57);
    d.titleCode = 22;  // on top: 39 dots above the frame
    layout = computePlotLayout(d);
    EXPECT_EQ(layout.textPos[0].y, 356 - 316 - 39);
    EXPECT_EQ(layout.textPos[1].y, 356 + 28);
}

TEST(PlotLayout, StackedNamesAreCentredByTheirCharacters) {
    struct Case {
        const char* name;
        int y;
    };
    // Centre y 152 with size 2 by 1; each character takes 16 dots.
    const Case cases[] = {
        {"Left", 152 - 8 * 4},
        {"温度", 152 - 8 * 2},       // two characters of two bytes
        {"温度[ｶ]", 152 - 8 * 5},    // half-width katakana counts one
        {"m^2^", 152 - 8 * 4 + 16},  // markers take no place but count as characters
        {"", 152},
        {"Twenty-one characters plus", 0},  // would start above the plane
    };
    for (const Case& c : cases) {
        Document d = twoSeries();
        d.sizeCode = 211;
        d.yNameDirection = 2;
        d.graphTexts[2] = c.name;
        EXPECT_EQ(computePlotLayout(d).textPos[2].y, c.y) << c.name;
    }
}

TEST(PlotLayout, RowsSortByXWithEqualXInRuns) {
    Document d;
    const float xs[] = {3.0f, EMPTY_CELL, 1.0f, ZERO_CODE, 3.0f, 1.0f, 1.0f, -2.0f};
    resizeTable(8, d);
    for (int row = 1; row <= 8; ++row) d.dataTable[row][0] = xs[row - 1];
    std::vector<int16_t> order;
    std::vector<int16_t> groups;
    sortRowsByX(d, order, groups);
    // Equal X keep the later row first; the blank X stays apart from the zero.
    EXPECT_EQ(order, (std::vector<int16_t>{8, 4, 7, 6, 3, 5, 1, 2}));
    EXPECT_EQ(groups, (std::vector<int16_t>{0, 0, 2, 1, 0, 1, 0, 0}));

    // X is read through the column order.
    d.columnOrder[0] = 1;
    d.columnOrder[1] = 0;
    for (int row = 1; row <= 8; ++row) d.dataTable[row][1] = static_cast<float>(9 - row);
    sortRowsByX(d, order, groups);
    EXPECT_EQ(order, (std::vector<int16_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(groups, std::vector<int16_t>(8, 0));
}

TEST(PlotLayout, ScalesAndDots) {
    Document d = twoSeries();
    d.axes[0] = Axis{-1.0f, 2.0f, 0.5f, 1.0f, -1, 0};
    d.axes[1] = Axis{0.0f, 0.05f, 0.005f, 0.005f, 0, 0};
    PlotLayout layout = computePlotLayout(d);
    computeScales(layout, d);
    EXPECT_FLOAT_EQ(layout.scaleX, 460.0f / 3.0f);
    EXPECT_FLOAT_EQ(layout.scaleY[1], 288.0f / 0.05f);
    struct Case {
        float value;
        int dot;
    };
    const Case dots[] = {{2.5f, 2},  {3.5f, 4},         {-2.5f, -2},
                         {2.49f, 2}, {1e9f, INT16_MAX}, {-1e9f, INT16_MIN}};
    for (const Case& c : dots) EXPECT_EQ(toDot(c.value), c.dot) << c.value;
}

}  // namespace
