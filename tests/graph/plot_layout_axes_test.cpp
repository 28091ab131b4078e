#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/model/document.h"
#include "graph/plot_graph_axes.h"
#include "graph/plot_graph_layout.h"

namespace {

// The start-up figure format: 460 by 288 dots from x 90, bottom line at
// y 296, top line at y 8, ticks on both sides inside a box.
class AxisMarksTest : public ::testing::Test {
protected:
    Document d;

    AxisMarksTest() {
        d.seriesCount = 1;
        d.legendCode = 212;
        for (Axis& axis : d.axes) axis = Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 0};
    }

    AxisMarks marks(AxisIndex axis, const Axis& values) {
        d.axes[static_cast<size_t>(axis)] = values;
        PlotLayout layout = computePlotLayout(d);
        computeScales(layout, d);
        return axisMarks(d, layout, axis);
    }
};

struct Label {
    int position;
    std::string text;
    int x, y;
    bool operator==(const Label&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Label& l) {
    return out << "{" << l.position << " \"" << l.text << "\" at " << l.x << "," << l.y << "}";
}

std::vector<Label> labelsOf(const AxisMarks& marks) {
    std::vector<Label> labels;
    for (const AxisStep& s : marks.steps) {
        if (s.labelled) labels.push_back({s.position_dots, s.label, s.labelX, s.labelY});
    }
    return labels;
}

struct Tick {
    int position;
    int length;
    uint16_t grid;
    bool operator==(const Tick&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tick& t) {
    return out << "{" << t.position << " len " << t.length << " grid " << std::hex << t.grid << std::dec
               << "}";
}

std::vector<Tick> ticksOf(const AxisMarks& marks) {
    std::vector<Tick> ticks;
    for (const AxisStep& s : marks.steps) ticks.push_back({s.position_dots, s.tickLength_dots, s.gridStyle});
    return ticks;
}

TEST_F(AxisMarksTest, LargeNumbersAreDividedByTheirDecade) {
    const AxisMarks m = marks(AxisIndex::Horizontal, Axis{0.0f, 20000.0f, 1000.0f, 5000.0f, 0, 0});
    // Twenty ticks 23 dots apart, then the five labelled ones.
    ASSERT_EQ(m.steps.size(), 25u);
    for (int j = 1; j <= 20; ++j) EXPECT_EQ(ticksOf(m)[j - 1], (Tick{90 + 23 * j, 3, 0}));
    EXPECT_EQ(labelsOf(m), (std::vector<Label>{{90, "0", 86, 303},
                                               {205, "0.5", 193, 303},
                                               {320, "1", 316, 303},
                                               {435, "1.5", 423, 303},
                                               {550, "2", 546, 303}}));
    EXPECT_EQ(m.factor, "/10^4");
    EXPECT_EQ(m.factorX, 542);
    EXPECT_EQ(m.factorY, 316);
}

TEST_F(AxisMarksTest, SmallNumbersOnAVerticalAxisKeepTheIntervalsDecimals) {
    const Axis values{0.0f, 0.05f, 0.005f, 0.005f, 0, 0};
    const AxisMarks left = marks(AxisIndex::Left, values);
    EXPECT_EQ(left.factor, "/10^-2");
    // The top label 5.0 would cover the exponent at x 26; the factor moves
    // left of it, on the same line.
    EXPECT_EQ(left.factorX, 60 - 4 - 40);
    EXPECT_EQ(left.factorY, 0);
    const std::vector<Label> labels = labelsOf(left);
    ASSERT_EQ(labels.size(), 11u);
    const std::vector<std::string> texts = {"0",   "0.5", "1.0", "1.5", "2.0", "2.5",
                                            "3.0", "3.5", "4.0", "4.5", "5.0"};
    for (size_t j = 0; j < labels.size(); ++j) {
        EXPECT_EQ(labels[j].text, texts[j]) << j;
        EXPECT_EQ(labels[j].x, 90 - 8 * static_cast<int>(texts[j].size()) - 6)
            << "ends 6 dots left of the axis";
        EXPECT_EQ(labels[j].y, labels[j].position - 7);
    }
    // 28.8 dots per label, rounded.
    EXPECT_EQ(labels[0].position, 296);
    EXPECT_EQ(labels[1].position, 267);
    EXPECT_EQ(labels[2].position, 238);
    EXPECT_EQ(labels[5].position, 152);
    EXPECT_EQ(labels[10].position, 8);

    // The horizontal axis writes the same numbers in their shortest form.
    const std::vector<Label> below = labelsOf(marks(AxisIndex::Horizontal, values));
    ASSERT_EQ(below.size(), 11u);
    EXPECT_EQ(below[1].text, "0.5");
    EXPECT_EQ(below[2].text, "1");
    EXPECT_EQ(below[10].text, "5");
}

TEST_F(AxisMarksTest, QuarterIntervalsGiveTwoDecimals) {
    const Axis values{0.0f, 1.0f, 0.25f, 0.25f, 0, 0};
    EXPECT_EQ(labelsOf(marks(AxisIndex::Left, values)), (std::vector<Label>{{296, "0", 76, 289},
                                                                            {224, "0.25", 52, 217},
                                                                            {152, "0.50", 52, 145},
                                                                            {80, "0.75", 52, 73},
                                                                            {8, "1.00", 52, 1}}));
    d.seriesStyle[1].yAxis = 2;
    const std::vector<Label> right = labelsOf(marks(AxisIndex::Right, values));
    ASSERT_EQ(right.size(), 5u);
    for (const Label& l : right) EXPECT_EQ(l.x, 550 + 6) << "starts 6 dots right of the axis";
    EXPECT_EQ(right[2].text, "0.50");
}

// Numbers of two or three digits before the point keep their value and the
// interval's decimals (after the rounding to three significant digits that
// every label gets); cutting the text to the interval's length wrote 100 as
// 1000.
TEST_F(AxisMarksTest, LargeNumbersKeepTheirDecimals) {
    const Axis values{99.0f, 100.0f, 0.25f, 0.25f, 0, 0};
    std::vector<std::string> texts;
    for (const Label& l : labelsOf(marks(AxisIndex::Left, values))) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"99.00", "99.20", "99.50", "99.80", "100.00"}));
}

TEST_F(AxisMarksTest, NegativeFractionsKeepTheirZero) {
    const Axis values{-1.0f, 1.0f, 0.5f, 0.5f, 0, 0};
    std::vector<std::string> texts;
    for (const Label& l : labelsOf(marks(AxisIndex::Horizontal, values))) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-1", "-0.5", "0", "0.5", "1"}));
    texts.clear();
    for (const Label& l : labelsOf(marks(AxisIndex::Left, values))) texts.push_back(l.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"-1.0", "-0.5", "0", "0.5", "1.0"}));
}

TEST_F(AxisMarksTest, LogarithmicAxisWithMinorTicks) {
    const AxisMarks m = marks(AxisIndex::Horizontal, Axis{-1.0f, 2.0f, 0.5f, 1.0f, -1, 1});
    // At 5 and 10 of each decade with the fine grid, then every decade with
    // the coarser one, then the labelled decades.
    EXPECT_EQ(ticksOf(m), (std::vector<Tick>{{197, 3, GRID_FINE},
                                             {243, 3, GRID_FINE},
                                             {351, 3, GRID_FINE},
                                             {397, 3, GRID_FINE},
                                             {504, 3, GRID_FINE},
                                             {550, 3, GRID_FINE},
                                             {243, 3, GRID_DECADES},
                                             {397, 3, GRID_DECADES},
                                             {550, 3, GRID_DECADES},
                                             {90, 5, 0},
                                             {243, 5, 0},
                                             {397, 5, 0},
                                             {550, 5, 0}}));
    EXPECT_EQ(labelsOf(m), (std::vector<Label>{{90, "10^-1", 77, 303},
                                               {243, "10^0", 233, 303},
                                               {397, "10^1", 387, 303},
                                               {550, "10^2", 540, 303}}));
    EXPECT_TRUE(m.factor.empty());
}

TEST_F(AxisMarksTest, MinorTickMultipliers) {
    struct Case {
        float interval1;
        size_t perDecade;
    };
    // 0.1: 2 to 10; 0.2: 2, 4, 6, 8, 10; 0.5: 5 and 10. Two decades each,
    // then the two decade ticks and three labels.
    const Case cases[] = {{0.1f, 9}, {0.2f, 5}, {0.5f, 2}};
    for (const Case& c : cases) {
        const AxisMarks m = marks(AxisIndex::Left, Axis{-1.0f, 1.0f, c.interval1, 1.0f, -1, 0});
        EXPECT_EQ(m.steps.size(), 2 * c.perDecade + 2 + 3) << c.interval1;
    }
    // Whole intervals have no minor ticks: ticks every second decade.
    const AxisMarks m = marks(AxisIndex::Left, Axis{0.0f, 4.0f, 2.0f, 1.0f, -1, 0});
    EXPECT_EQ(m.steps.size(), 2u + 5u);
}

TEST_F(AxisMarksTest, LogarithmicLabelsOnVerticalAxes) {
    std::vector<Label> labels = labelsOf(marks(AxisIndex::Left, Axis{-2.0f, 2.0f, 1.0f, 1.0f, -1, 0}));
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].text, "10^-2");
    for (const Label& l : labels) EXPECT_EQ(l.x, 90 - 35);
    // Room for a two-digit negative exponent.
    labels = labelsOf(marks(AxisIndex::Left, Axis{-12.0f, 0.0f, 1.0f, 3.0f, -1, 0}));
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[0].text, "10^-12");
    for (const Label& l : labels) EXPECT_EQ(l.x, 90 - 41);
}

TEST_F(AxisMarksTest, GridAtTheLabelledTicks) {
    const AxisMarks m = marks(AxisIndex::Left, Axis{0.0f, 10.0f, 1.0f, 5.0f, 0, 2});
    for (const AxisStep& s : m.steps) EXPECT_EQ(s.gridStyle, s.labelled ? GRID_FINE : 0) << s.position_dots;
    // A logarithmic axis keeps the fine grid for the labels.
    const AxisMarks log = marks(AxisIndex::Left, Axis{0.0f, 2.0f, 0.5f, 1.0f, -1, 2});
    for (const AxisStep& s : log.steps) EXPECT_EQ(s.gridStyle, s.labelled ? GRID_FINE : 0) << s.position_dots;
}

TEST_F(AxisMarksTest, TickDirections) {
    struct Case {
        int16_t tickFrameCode;
        AxisIndex axis;
        bool rightAxis;
        int near, far;
    };
    // +1 points down or right, -1 up or left; 0 no tick on that line.
    const Case cases[] = {
        {11, AxisIndex::Horizontal, false, -1, 0}, {21, AxisIndex::Horizontal, false, 1, 0},
        {31, AxisIndex::Horizontal, false, -1, 1}, {41, AxisIndex::Horizontal, false, 1, -1},
        {32, AxisIndex::Horizontal, false, -1, 0},  // no top line on an L-shaped frame
        {11, AxisIndex::Left, false, 1, 0},        {21, AxisIndex::Left, false, -1, 0},
        {31, AxisIndex::Left, false, 1, -1},       {41, AxisIndex::Left, false, -1, 1},
        {31, AxisIndex::Left, true, 1, 0},  // the right axis has the right line
        {42, AxisIndex::Left, false, -1, 0},       {11, AxisIndex::Right, true, -1, 0},
        {21, AxisIndex::Right, true, 1, 0},        {31, AxisIndex::Right, true, -1, 0},
        {41, AxisIndex::Right, true, 1, 0},        {12, AxisIndex::Right, true, 0, 0},
    };
    for (const Case& c : cases) {
        d.tickFrameCode = c.tickFrameCode;
        d.seriesStyle[1].yAxis = c.rightAxis ? 2 : 1;
        const AxisMarks m = marks(c.axis, Axis{0.0f, 10.0f, 1.0f, 2.0f, 0, 0});
        EXPECT_EQ(m.tickLines[0].direction, c.near)
            << c.tickFrameCode << " axis " << static_cast<int>(c.axis);
        EXPECT_EQ(m.tickLines[1].direction, c.far) << c.tickFrameCode << " axis " << static_cast<int>(c.axis);
    }
    d.tickFrameCode = 31;
    d.seriesStyle[1].yAxis = 1;
    AxisMarks m = marks(AxisIndex::Horizontal, d.axes[0]);
    EXPECT_EQ(m.tickLines[0].at_dots, 296);
    EXPECT_EQ(m.tickLines[1].at_dots, 8);
    m = marks(AxisIndex::Left, d.axes[1]);
    EXPECT_EQ(m.tickLines[0].at_dots, 90);
    EXPECT_EQ(m.tickLines[1].at_dots, 550);
}

TEST_F(AxisMarksTest, AxesThatWereNeverCheckedDrawNoMarks) {
    // Values a hand-made file can hold: nothing to divide by, a backwards
    // axis, or more ticks than any drawing could want.
    const Axis axes[] = {
        {0.0f, 10.0f, 0.0f, 0.0f, 0, 1},
        {10.0f, 0.0f, 1.0f, 2.0f, 0, 1},
        {0.0f, 1e6f, 1e-3f, 1e-3f, 0, 1},
        {0.0f, 10.0f, -1.0f, -2.0f, 0, 1},
    };
    for (const Axis& a : axes) {
        EXPECT_TRUE(marks(AxisIndex::Horizontal, a).steps.empty())
            << a.start << ".." << a.end << " by " << a.interval1;
    }
    // A logarithmic interval too small for a multiplier leaves out the
    // minor ticks only.
    EXPECT_EQ(marks(AxisIndex::Horizontal, Axis{0.0f, 2.0f, 0.01f, 1.0f, -1, 0}).steps.size(), 2u + 3u);
}

TEST(AxisNumberTexts, ZeroBeforeThePointAndIntervalDecimals) {
    struct Shortest {
        float value;
        const char* text;
    };
    const Shortest shortest[] = {{0.5f, " 0.5"},      {-0.5f, "-0.5"},          {12.0f, " 12"}, {0.0f, " 0"},
                                 {-0.025f, "-0.025"}, {1234567.0f, " 1234567"}, {2.5f, " 2.5"}};
    for (const Shortest& c : shortest) EXPECT_EQ(labelNumberText(c.value), c.text) << c.value;

    struct Decimals {
        const char* text;
        float interval;
        const char* result;
    };
    const Decimals decimals[] = {
        {" 1", 0.25f, " 1.00"},
        {" 0.5", 0.25f, " 0.50"},
        {" 0.25", 0.25f, " 0.25"},
        {"-1", 0.25f, "-1.00"},
        {"-0.5", 0.25f, "-0.50"},
        {" 1.5", 0.25f, " 1.50"},
        {" 1", 0.1f, " 1.0"},
        {" 1.5", 0.125f, " 1.500"},
        {" 0.125", 0.125f, " 0.125"},
        {" 2", 0.005f, " 2.000"},
        // Two or more digits before the point keep every decimal and never
        // grow a digit: 10.25 stays 10.25, 100 does not become 1000.
        {" 10", 0.25f, " 10.00"},
        {" 10.25", 0.25f, " 10.25"},
        {" 100", 0.25f, " 100.00"},
        {"-12.5", 0.5f, "-12.5"},
        {" 1234567", 0.5f, " 1234567.0"},
    };
    for (const Decimals& c : decimals) {
        EXPECT_EQ(withIntervalDecimals(c.text, c.interval), c.result) << c.text << " by " << c.interval;
    }
}

}  // namespace
