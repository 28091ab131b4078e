#include "graph/legend.h"

#include <gtest/gtest.h>

#include "graph/graph_text.h"
#include "graph/series_drawing.h"
#include "graph/series_styles.h"
#include "platform/graphics.h"

namespace {

constexpr int BOX_X = 300;
constexpr int BOX_Y = 100;
constexpr int BOX_W = 120;
constexpr int BOX_H = 38;  // two entries

class Legend : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_reset();
        buildSeriesTablesNow();
        buildGlyphTables();
        d.seriesCount = 2;
        d.legendCode = 232;
        d.seriesStyle[1] = SeriesStyle{1, 6, 1, 3, 1, 1};
        d.seriesStyle[2] = SeriesStyle{13, 1, 2, 1, 1, 1};
        d.itemNames[1] = "A";
        d.itemNames[2] = "B";
        frame.legendX = BOX_X;
        frame.legendY = BOX_Y;
        frame.legendW = BOX_W;
        frame.legendH = BOX_H;
        frame.legendEntry = {false, true, true};
    }
    void TearDown() override { gfx_reset(); }

    bool anyInRect(int colour, int x1, int y1, int x2, int y2) const {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (gfx_point(x, y) == colour) return true;
        return false;
    }

    Document d;
    SeriesFrame frame;
};

TEST_F(Legend, ClearsItsBoxAndListsEachSeries) {
    // Whatever the series left under the box is erased.
    gfx_line(BOX_X + 10, BOX_Y + 30, BOX_X + 100, BOX_Y + 30, 11);
    drawLegendIn(d, frame);
    EXPECT_EQ(gfx_point(BOX_X, BOX_Y), 10);
    EXPECT_EQ(gfx_point(BOX_X + BOX_W, BOX_Y + BOX_H), 10);
    EXPECT_EQ(gfx_point(BOX_X + 100, BOX_Y + 30), 0);
    EXPECT_FALSE(anyInRect(14, 0, 0, 639, 399));  // the paint boundary is gone again
    const int x = BOX_X + 4;
    const int y = BOX_Y + 3;
    // Series 1: a thick solid sample, the open circle, the name.
    for (const int row : {7, 8, 9}) EXPECT_EQ(gfx_point(x + 15, y + row), 11) << row;
    EXPECT_EQ(gfx_point(x + 31, y + 8), 11);
    EXPECT_EQ(gfx_point(x + 32, y + 8), 0);
    EXPECT_EQ(gfx_point(x + 33 + 2, y + 5), MARKER_COLOUR);  // top row of the circle: 38
    EXPECT_TRUE(anyInRect(13, x + 48, y, x + 55, y + 15));
    // Series 2: a thin dashed sample 18 dots lower, no marker.
    EXPECT_EQ(gfx_point(x, y + 18 + 8), 11);
    EXPECT_EQ(gfx_point(x + 3, y + 18 + 8), 0);  // &HEFEF: the fourth dot is clear
    EXPECT_EQ(gfx_point(x + 15, y + 18 + 7), 0);
    EXPECT_FALSE(anyInRect(MARKER_COLOUR, x + 33, y + 18, x + 40, y + 30));
    EXPECT_TRUE(anyInRect(13, x + 48, y + 18, x + 55, y + 33));
}

TEST_F(Legend, DecorationsAndContents) {
    struct Case {
        int16_t code;
        bool frameLine;
        bool shadow;
        bool samples;
    };
    const Case cases[] = {{231, false, false, true},
                          {232, true, false, true},
                          {233, true, true, true},
                          {243, true, true, false},
                          {212, false, false, false}};
    for (const Case& c : cases) {
        gfx_reset();
        d.legendCode = c.code;
        drawLegendIn(d, frame);
        EXPECT_EQ(gfx_point(BOX_X + 50, BOX_Y) == 10, c.frameLine) << c.code;
        EXPECT_EQ(gfx_point(BOX_X + 50, BOX_Y + BOX_H + 1) == 10, c.shadow) << c.code;
        EXPECT_EQ(gfx_point(BOX_X + BOX_W + 1, BOX_Y + 20) == 10, c.shadow) << c.code;
        EXPECT_EQ(anyInRect(11, 0, 0, 639, 399), c.samples) << c.code;
    }
}

TEST_F(Legend, CommentsFollowTheEntriesOrStandAlone) {
    d.comments[0] = "C";
    d.comments[1] = "D";
    const int x = BOX_X + 4;
    d.legendCode = 234;  // content 3: entries, then comments
    frame.legendH = 4 * 18 + 2;
    drawLegendIn(d, frame);
    EXPECT_TRUE(anyInRect(13, x, BOX_Y + 3 + 36, x + 7, BOX_Y + 3 + 51));
    EXPECT_TRUE(anyInRect(13, x, BOX_Y + 3 + 54, x + 7, BOX_Y + 3 + 69));

    gfx_reset();
    d.legendCode = 242;  // content 4: comments only
    frame.legendH = 2 * 18 + 2;
    drawLegendIn(d, frame);
    EXPECT_FALSE(anyInRect(11, 0, 0, 639, 399));
    EXPECT_TRUE(anyInRect(13, x, BOX_Y + 3, x + 7, BOX_Y + 3 + 15));
    EXPECT_TRUE(anyInRect(13, x, BOX_Y + 21, x + 7, BOX_Y + 21 + 15));
}

TEST_F(Legend, NothingWithoutContentOrBox) {
    d.legendCode = 212;
    drawLegendIn(d, frame);
    d.legendCode = 232;
    frame.legendH = 0;
    frame.legendW = 0;
    drawLegendIn(d, frame);
    for (int y = 0; y < GFX_HEIGHT_DOTS; ++y)
        for (int x = 0; x < GFX_WIDTH_DOTS; ++x) ASSERT_EQ(gfx_point(x, y), 0) << x << "," << y;
}

}  // namespace
