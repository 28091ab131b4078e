#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "document/model/app_state.h"
#include "document/model/document.h"
#include "graph/graph_text.h"
#include "graph/plot_graph.h"
#include "graph/plot_graph_axes.h"
#include "graph/plot_graph_draw.h"
#include "graph/plot_graph_layout.h"
#include "platform/graphics.h"
#include "platform/text_screen.h"

namespace {

using Dot = std::pair<int, int>;

constexpr int FRAME = 10;
constexpr int TEXT = 13;
constexpr int LOW_TEXT = 14;

// The start-up figure format, 460 by 288 dots from x 90 with the bottom line
// at y 296 and the top line at y 8, with every axis from 0 to 10: ticks at
// x 90 + 46 j and y 296 - 28.8 j, labels every second tick.
class PlotDraw : public ::testing::Test {
protected:
    Document d;

    void SetUp() override {
        gfx_reset();
        text_screen_reset();
        app = AppState{};
        app.colour(ColourRole::Busy) = 6;
        app.paletteValues = {0x777, 0x444, 0x00F, 0xF00, 0xF0F, 0x0F0, 0xFFF, 0x000};
        d.seriesCount = 1;
        d.legendCode = 212;
        d.tickFrameCode = 11;
        for (Axis& axis : d.axes) axis = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 0};
    }
    void TearDown() override { gfx_reset(); }

    // Every dot in the rectangle that is not the ground.
    static std::set<Dot> setDots(int x1, int y1, int x2, int y2) {
        std::set<Dot> dots;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (gfx_point(x, y) > 0) dots.insert({x, y});
        return dots;
    }
};

TEST_F(PlotDraw, FrameShapesAndWeights) {
    struct Probe {
        int x, y;
        bool frame;
    };
    struct Case {
        const char* what;
        int16_t sizeCode, tickFrameCode;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"thin box",
         312,
         11,
         {{90, 150, true},
          {321, 296, true},
          {321, 8, true},
          {550, 150, true},
          {89, 150, false},
          {321, 7, false},
          {90, 296, true},
          {550, 8, true}}},
        {"thick box",
         311,
         11,
         {{89, 150, true},
          {321, 297, true},
          {321, 7, true},
          {551, 150, true},
          {88, 150, false},
          {551, 7, true}}},
        {"thin L",
         312,
         12,
         {{90, 150, true}, {321, 296, true}, {321, 8, false}, {550, 150, false}, {90, 8, true}}},
        {"thick L",
         311,
         12,
         {{89, 150, true},
          {90, 150, true},
          {321, 297, true},
          {321, 7, false},
          {321, 8, false},
          {551, 150, false},
          {550, 150, false},
          {551, 297, true}}},
    };
    for (const Case& c : cases) {
        gfx_reset();
        d.sizeCode = c.sizeCode;
        d.tickFrameCode = c.tickFrameCode;
        PlotGraph(d);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(gfx_point(p.x, p.y), p.frame ? FRAME : 0) << c.what << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(PlotDraw, TicksPointAsTheStyleSays) {
    struct Probe {
        int x, y, colour;
    };
    struct Case {
        int16_t tickFrameCode;
        bool rightAxis;
        std::vector<Probe> probes;
    };
    // A plain tick at x 136 and y 267, a labelled one at x 182 and y 238.
    const Case cases[] = {
        {11,
         false,
         {{136, 293, FRAME},
          {136, 292, 0},
          {136, 297, 0},
          {182, 291, FRAME},
          {182, 290, 0},  // up
          {93, 267, FRAME},
          {94, 267, 0},
          {89, 267, 0},
          {95, 238, FRAME},
          {96, 238, 0},  // right
          {136, 9, 0},
          {549, 267, 0}}},
        {21,
         false,
         {{136, 299, FRAME},
          {136, 300, 0},
          {136, 295, 0},
          {182, 301, FRAME},
          {87, 267, FRAME},
          {86, 267, 0},
          {91, 267, 0}}},
        {31, false, {{136, 11, FRAME}, {136, 12, 0}, {547, 267, FRAME}, {546, 267, 0}, {545, 238, FRAME}}},
        {41, false, {{136, 5, FRAME}, {136, 4, 0}, {553, 267, FRAME}, {554, 267, 0}}},
        // The right axis ticks its own line.
        {31, true, {{547, 267, FRAME}, {93, 267, FRAME}}},
        {21, true, {{553, 267, FRAME}, {87, 267, FRAME}}},
    };
    for (const Case& c : cases) {
        gfx_reset();
        d.sizeCode = 312;
        d.tickFrameCode = c.tickFrameCode;
        d.seriesStyle[1].yAxis = c.rightAxis ? 2 : 1;
        PlotGraph(d);
        for (const Probe& p : c.probes) {
            EXPECT_EQ(gfx_point(p.x, p.y), p.colour) << c.tickFrameCode << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(PlotDraw, GridLinesWithTheirStyles) {
    d.sizeCode = 312;
    d.axes[0].grid = 1;  // at every tick
    d.axes[1].grid = 2;  // at the labels only
    PlotGraph(d);
    // Upwards from the bottom line every fourth dot, the fourth first.
    std::string column;
    for (int y = 289; y >= 280; --y) column += gfx_point(136, y) == FRAME ? '1' : '0';
    EXPECT_EQ(column, "1000100010");
    std::string row;
    for (int x = 200; x <= 215; ++x) row += gfx_point(x, 238) == FRAME ? '1' : '0';
    EXPECT_EQ(row, "0100010001000100");
    EXPECT_EQ(gfx_point(213, 267), 0) << "no grid line at an unlabelled tick";

    // A logarithmic axis with minor ticks draws its decades in every other dot.
    gfx_reset();
    d.axes[0] = Axis{0.0f, 2.0f, 0.5f, 1.0f, -1, 1};
    d.axes[1].grid = 0;
    PlotGraph(d);
    column.clear();
    for (int y = 289; y >= 282; --y) column += gfx_point(320, y) == FRAME ? '1' : '0';
    EXPECT_EQ(column, "10101010") << "decade 10^1 at x 320";
    column.clear();
    for (int y = 289; y >= 282; --y) column += gfx_point(251, y) == FRAME ? '1' : '0';
    EXPECT_EQ(column, "10001000") << "multiplier 5 at x 251";
}

TEST_F(PlotDraw, TitleDecorations) {
    struct Case {
        const char* what;
        int16_t titleCode;
        std::vector<Dot> set, clear;
    };
    // "Ab" at (312, 363): the decoration is 18 dots wide from x 311.
    const Case cases[] = {
        {"none", 11, {}, {{311, 381}, {311, 362}}},
        {"underline",
         12,
         {{311, 381}, {320, 381}, {329, 381}},
         {{310, 381}, {330, 381}, {311, 362}, {329, 380}}},
        {"box", 13, {{311, 362}, {329, 362}, {311, 380}, {329, 380}, {311, 370}}, {{311, 381}, {330, 364}}},
        {"shadow box",
         14,
         {{311, 362}, {329, 380}, {313, 381}, {331, 381}, {313, 382}, {330, 364}, {331, 382}},
         {{312, 381}, {330, 363}, {332, 382}, {331, 383}}},
    };
    for (const Case& c : cases) {
        gfx_reset();
        d.titleCode = c.titleCode;
        d.graphTexts[0] = "Ab";
        PlotGraph(d);
        for (const Dot& p : c.set)
            EXPECT_EQ(gfx_point(p.first, p.second), TEXT) << c.what << " " << p.first << "," << p.second;
        for (const Dot& p : c.clear)
            EXPECT_EQ(gfx_point(p.first, p.second), 0) << c.what << " " << p.first << "," << p.second;
    }
    // Nothing at all for an empty title, decoration or not.
    gfx_reset();
    d.graphTexts[0] = "";
    d.titleCode = 14;
    PlotGraph(d);
    EXPECT_TRUE(setDots(280, 340, 360, 399).empty());
}

TEST_F(PlotDraw, TextsUnderTheKeyBarTakeTheFullViewColour) {
    d.sizeCode = 321;  // bottom line at 324: the title at y 381, the axis name at 352
    d.titleCode = 13;
    d.graphTexts[0] = "T";
    d.graphTexts[1] = "X";
    PlotGraph(d);
    std::set<int> titleColours;
    for (const Dot& p : setDots(300, 380, 340, 399)) titleColours.insert(gfx_point(p.first, p.second));
    EXPECT_EQ(titleColours, (std::set<int>{LOW_TEXT})) << "title and its box";
    std::set<int> nameColours;
    for (const Dot& p : setDots(300, 352, 340, 367)) nameColours.insert(gfx_point(p.first, p.second));
    EXPECT_EQ(nameColours, (std::set<int>{TEXT}));
    // Until the bar hides colour 14, both show as the text colour.
    EXPECT_EQ(gfx_palette_value(TEXT), 0xFFF);
    EXPECT_EQ(gfx_palette_value(LOW_TEXT), 0xFFF);
}

TEST_F(PlotDraw, SidewaysNamesReadUpwards) {
    // The name as it is drawn level, before it is turned.
    buildGlyphTables();
    drawGraphText(1, 380, "Ab^2^", LOW_TEXT, 0, GraphTextMode::Horizontal, numberGlyphs, smallGlyphs14);
    const std::set<Dot> level = setDots(1, 378, 24, 398);
    ASSERT_FALSE(level.empty());

    for (const bool bold : {false, true}) {
        gfx_reset();
        d.graphTexts[2] = "Ab^2^";
        d.boldMask = bold ? 2 : 0;
        PlotGraph(d);
        // (30, 164): 60 dots left of the frame, centred on y 152.
        std::set<Dot> expected;
        for (const auto& [xs, ys] : level) {
            expected.insert({30 + ys - 380, 164 - xs});
            if (bold) expected.insert({30 + ys - 380, 164 - xs + 1});
        }
        EXPECT_EQ(setDots(0, 100, 60, 200), expected) << (bold ? "bold" : "plain");
        for (const Dot& p : expected) EXPECT_EQ(gfx_point(p.first, p.second), TEXT);
        EXPECT_TRUE(setDots(0, 377, 639, 399).empty()) << "the scratch strip is cleared";
    }
    EXPECT_EQ(console_char_at(25, 40), ' ') << "the text screen is cleared after the names";
}

TEST_F(PlotDraw, StackedNamesRunDown) {
    d.yNameDirection = 2;
    d.graphTexts[2] = "AB";
    d.graphTexts[3] = "CD";
    d.seriesStyle[1].yAxis = 2;  // the right name is drawn with the right axis
    d.boldMask = 2;
    PlotGraph(d);
    const std::set<Dot> drawn = setDots(0, 0, 60, 399);
    const std::set<Dot> right = setDots(590, 0, 639, 399);
    gfx_reset();
    buildGlyphTables();
    // 16 dots a character from y 152 - 16; bold is a second copy to the right.
    for (const int dx : {0, 1}) {
        drawGraphText(30 + dx, 136, "AB", TEXT, 0, GraphTextMode::Stacked, numberGlyphs, smallGlyphs13);
        drawGraphText(598 + dx, 136, "CD", TEXT, 0, GraphTextMode::Stacked, numberGlyphs, smallGlyphs13);
    }
    EXPECT_EQ(drawn, setDots(0, 0, 60, 399));
    EXPECT_EQ(right, setDots(590, 0, 639, 399));
    EXPECT_FALSE(drawn.empty());
}

TEST_F(PlotDraw, NumbersAndTheDecadeFactor) {
    d.axes[0] = Axis{0.0f, 20000.0f, 1000.0f, 5000.0f, 0, 0};
    PlotGraph(d);
    // The number font's "0" at (86, 303): its top row 3E below 3 blank rows.
    std::string row;
    for (int x = 86; x <= 93; ++x) row += gfx_point(x, 306) == TEXT ? '1' : '0';
    EXPECT_EQ(row, "00111110");
    // "/10^4" at (542, 316): the cross, "1", "0", then a small 4 raised.
    row.clear();
    for (int x = 542; x <= 549; ++x) row += gfx_point(x, 321) == TEXT ? '1' : '0';
    EXPECT_EQ(row, "01000001");
    EXPECT_FALSE(setDots(566, 316, 573, 323).empty());
    EXPECT_TRUE(setDots(566, 324, 573, 331).empty()) << "the exponent sits in the upper half";
}

// The decade factor is drawn before the numbers, whose glyph boxes paint
// their ground: wherever a label would cover the factor, the factor moves.
// Every case that meets no label keeps its old place.
TEST_F(PlotDraw, TheDecadeFactorLosesNoDotToALabel) {
    struct Case {
        const char* what;
        AxisIndex axis;
        Axis values;
        bool titleOnTop;
        int x, y;
    };
    const Case cases[] = {
        {"x 0 to 20000: short last label",
         AxisIndex::Horizontal,
         {0, 20000, 1000, 5000, 0, 0},
         false,
         542,
         316},
        {"x -20000 to -12500: last label -1.25 passes the 4 by a dot",
         AxisIndex::Horizontal,
         {-20000, -12500, 1250, 2500, 0, 0},
         false,
         542,
         316},
        {"x -1000 to -125: last label -1.25 meets the 2",
         AxisIndex::Horizontal,
         {-1000, -125, 125, 125, 0, 0},
         false,
         574,
         316},
        {"left 0 to 20000: top label 2.0 clears /10^4",
         AxisIndex::Left,
         {0, 20000, 1000, 5000, 0, 0},
         false,
         26,
         0},
        {"left 0 to 0.009 by 0.001: top label 9",
         AxisIndex::Left,
         {0, 0.009f, 0.001f, 0.001f, 0, 0},
         false,
         26,
         0},
        {"left 0 to 0.05 by 0.005: top label 5.0",
         AxisIndex::Left,
         {0, 0.05f, 0.005f, 0.005f, 0, 0},
         false,
         16,
         0},
        {"left -0.05 to 0: top label 0", AxisIndex::Left, {-0.05f, 0, 0.005f, 0.005f, 0, 0}, false, 26, 0},
        {"left -0.05 to -0.0125: no room aside or above",
         AxisIndex::Left,
         {-0.05f, -0.0125f, 0.00125f, 0.00125f, 0, 0},
         false,
         94,
         12},
        {"the same under a title: one line higher",
         AxisIndex::Left,
         {-0.05f, -0.0125f, 0.00125f, 0.00125f, 0, 0},
         true,
         26,
         16},
        {"right 0 to 0.05: top label 5.0 clears it",
         AxisIndex::Right,
         {0, 0.05f, 0.005f, 0.005f, 0, 0},
         false,
         582,
         0},
        {"right 0 to 0.0125: top label 1.250",
         AxisIndex::Right,
         {0, 0.0125f, 0.00125f, 0.00125f, 0, 0},
         false,
         600,
         0},
    };
    buildGlyphTables();
    for (const Case& c : cases) {
        gfx_reset();
        Document doc = d;
        if (c.axis == AxisIndex::Right) doc.seriesStyle[1].yAxis = 2;
        if (c.titleOnTop) doc.titleCode = 21;
        doc.axes[static_cast<size_t>(c.axis)] = c.values;
        PlotLayout layout = computePlotLayout(doc);
        computeScales(layout, doc);
        const AxisMarks marks = axisMarks(doc, layout, c.axis);
        ASSERT_FALSE(marks.factor.empty()) << c.what;
        EXPECT_EQ(marks.factorX, c.x) << c.what;
        EXPECT_EQ(marks.factorY, c.y) << c.what;
        // The factor alone, then with the numbers over it.
        const int x2 = marks.factorX + 8 * visibleLength(marks.factor) - 1;
        const int y2 = marks.factorY + 15;
        AxisMarks factorOnly = marks;
        factorOnly.steps.clear();
        drawAxisMarks(layout, factorOnly, c.axis);
        const std::set<Dot> alone = setDots(marks.factorX, marks.factorY, x2, y2);
        ASSERT_FALSE(alone.empty()) << c.what;
        gfx_reset();
        drawAxisMarks(layout, marks, c.axis);
        std::set<Dot> kept;
        for (const Dot& dot : alone)
            if (gfx_point(dot.first, dot.second) == TEXT) kept.insert(dot);
        EXPECT_EQ(kept, alone) << c.what;
    }
}

TEST_F(PlotDraw, RightAxisOnlyWhenUsed) {
    PlotGraph(d);
    EXPECT_TRUE(setDots(556, 0, 639, 300).empty());
    gfx_reset();
    d.seriesStyle[1].yAxis = 2;
    d.axes[2] = Axis{0.0f, 5.0f, 1.0f, 1.0f, 0, 0};
    PlotGraph(d);
    // "5" starts 6 dots right of the frame at the top, "0" at the bottom.
    EXPECT_FALSE(setDots(556, 1, 563, 14).empty());
    EXPECT_FALSE(setDots(556, 289, 563, 302).empty());
}

TEST_F(PlotDraw, GraphScreenStateAndTheKeptCopy) {
    d.yNameDirection = 2;
    app.currentMode = 3;
    PlotGraph(d);
    EXPECT_EQ(app.currentMode, 5);
    // Stacked names leave the busy message standing.
    std::string line;
    for (int col = 1; col <= 80; ++col) {
        const int code = console_char_at(25, col);
        if (code > 255) line += static_cast<char>(code >> 8);
        if (code >= 0) line += static_cast<char>(code & 0xFF);
    }
    const std::string busy = "---  作  図  中  ---";
    EXPECT_NE(line.find(busy), std::string::npos);
    EXPECT_EQ(console_color_at(25, 40), 6 + 16);

    const std::vector<uint8_t> picture(gfx_pixels(), gfx_pixels() + GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS);
    gfx_clear_all();
    gfx_copy_page(1, 0);
    EXPECT_EQ(std::vector<uint8_t>(gfx_pixels(), gfx_pixels() + GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS), picture);
    EXPECT_GT(setDots(0, 0, 639, 399).size(), 1000u);
}

TEST_F(PlotDraw, EarlierPictureIsCleared) {
    gfx_line(0, 0, 639, 399, 5, LineKind::FilledBox);
    gfx_view(0, 0, 10, 10);
    PlotGraph(d);
    EXPECT_EQ(gfx_point(600, 200), 0);
    EXPECT_EQ(gfx_point(321, 296), FRAME) << "no clipping left over";
}

}  // namespace
