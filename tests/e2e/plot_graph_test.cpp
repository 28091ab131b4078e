#include <fstream>

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

// Three rows drawn 316 by 288 dots from x 162 (bottom line at y 296, top at
// y 8, thick box, ticks outside): a boxed title "Growth", the axis names
// "Time (h)" and "Height" (turned), 0 to 10 across and a logarithmic axis
// from 10^-1 to 10^2 with its grid at the minor ticks.
const char* GROWTH_FILE =
    "\"ヴェルナ２\"\r\n"
    "\"Growth\",\"Time (h)\",\"Height\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "\"X\",\"Y1\",\"    Y 2\",\"    Y 3\",\"    Y 4\",\"    Y 5\",\"    Y 6\",\"\",\"\",\"\"\r\n"
    "3,1,212,13,211,1,0,21\r\n"
    "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
    "1,2,3,4,5,6,6,6,6,6,6,6,1,2,3,4,5,1,2,2,2,2,2,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
    "0,10,1,2,-1,2,.5,1,0,10,1,2\r\n"
    "0,0,-1,1,0,0\r\n"
    "3,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
    "1,2\r\n2,5\r\n3,40\r\n";

class PlotRun : public ShellRun {
protected:
    void writeGrowth() {
        std::ofstream out(dir / "a" / "GROWTH.QD3", std::ios::binary);
        out << GROWTH_FILE;  // the literal is already Shift-JIS
    }
    // The colours of a picture snap read once, for the scans over regions.
    std::vector<uint32_t> picture(const std::string& name) const {
        const std::optional<Picture> picture = readPng((dir / ("snap-" + name + ".png")).string());
        return picture ? picture->pixels : std::vector<uint32_t>();
    }
};

TEST_F(PlotRun, DrawnFromTheSheetWithTheBarOverIt) {
    writeGrowth();
    ASSERT_EQ(run("S-F5 SNAP:graph \" \" SNAP:paper", {"GROWTH.QD3"}, TIME), 3) << read("stderr.txt");
    const uint32_t ground = pixel("graph", 0, 0);
    const uint32_t frame = pixel("graph", 162, 150);
    const uint32_t text = pixel("graph", 131, 4);  // the "1" of 10^2, top left of the left axis
    ASSERT_NE(frame, ground);
    ASSERT_NE(text, ground);
    ASSERT_NE(text, frame);

    // The thick frame.
    for (const auto& [x, y] : {std::pair{161, 150}, {162, 296}, {478, 8}, {479, 7}, {320, 297}}) {
        EXPECT_EQ(pixel("graph", x, y), frame) << x << "," << y;
    }
    // Ticks outside: 3 dots under the bottom line at x 194, 5 at the labelled
    // x 225; the minor tick of 5 x 10^-1 left of the frame at y 229, with
    // its grid line of every fourth dot.
    EXPECT_EQ(pixel("graph", 194, 299), frame);
    EXPECT_EQ(pixel("graph", 194, 300), ground);
    EXPECT_EQ(pixel("graph", 225, 301), frame);
    EXPECT_EQ(pixel("graph", 159, 229), frame);
    EXPECT_EQ(pixel("graph", 158, 229), ground);
    EXPECT_EQ(pixel("graph", 165, 229), frame);
    EXPECT_EQ(pixel("graph", 166, 229), ground);
    // The box round the title at (296, 363).
    for (const auto& [x, y] : {std::pair{295, 362}, {345, 362}, {295, 380}, {345, 380}}) {
        EXPECT_EQ(pixel("graph", x, y), text) << x << "," << y;
    }
    // The turned name 60 dots left of the frame, reading upwards from y 176.
    const std::vector<uint32_t> colours = picture("graph");
    ASSERT_EQ(colours.size(), 640u * 400u);
    int nameDots = 0;
    for (int y = 120; y <= 200; ++y) {
        for (int x = 95; x <= 125; ++x) {
            if (colours[static_cast<size_t>(y * 640 + x)] != text) continue;
            ++nameDots;
            EXPECT_TRUE(x >= 102 && x <= 117 && y >= 128 && y <= 175) << x << "," << y;
        }
    }
    EXPECT_GT(nameDots, 40);
    for (int x = 0; x <= 60; ++x) EXPECT_EQ(colours[static_cast<size_t>(380 * 640 + x)], ground) << x;

    EXPECT_NE(snapLine("graph", 25).find("N:新規"), std::string::npos);
    // The bar knows it is over the graph: space turns the ground white.
    EXPECT_EQ(pixel("paper", 0, 0), 0xFFFFFFu);
}

TEST_F(PlotRun, TheGraphSettingsDrawWhatWasTyped) {
    writeGrowth();
    ASSERT_EQ(run("F5 \"km^2^ \" F1 SNAP:graph", {"GROWTH.QD3"}, TIME), 3) << read("stderr.txt");
    const uint32_t ground = pixel("graph", 0, 0);
    const uint32_t text = pixel("graph", 131, 4);
    ASSERT_NE(text, ground);
    // The blank typed over the "h" of "Growth" ends the new title. Three
    // characters wide, centred at x 320: the box from (307, 362) to
    // (333, 380), the 2 small in the upper half of the line.
    for (const auto& [x, y] :
         {std::pair{307, 362}, {333, 362}, {307, 380}, {333, 380}, {307, 371}, {333, 371}}) {
        EXPECT_EQ(pixel("graph", x, y), text) << x << "," << y;
    }
    EXPECT_EQ(pixel("graph", 306, 362), ground);
    EXPECT_EQ(pixel("graph", 334, 371), ground);
    EXPECT_EQ(pixel("graph", 295, 362), ground) << "the box of the old title";
    const std::vector<uint32_t> colours = picture("graph");
    ASSERT_EQ(colours.size(), 640u * 400u);
    int upper = 0;
    int lower = 0;
    for (int y = 363; y <= 378; ++y) {
        for (int x = 324; x <= 331; ++x)
            (y <= 370 ? upper : lower) += colours[static_cast<size_t>(y * 640 + x)] == text;
    }
    EXPECT_GT(upper, 5);
    EXPECT_EQ(lower, 0);
    EXPECT_NE(snapLine("graph", 25).find("N:新規"), std::string::npos);
}

// A left axis from 0 to 0.05 by 0.005 is written 0 to 5.0 with the factor
// /10^-2. The top label 5.0 used to be drawn over the factor's exponent; the
// factor now stands left of the labels on the same line, whole.
TEST_F(PlotRun, TheDecadeFactorStandsClearOfTheTopLabel) {
    {
        std::ofstream out(dir / "a" / "SMALL.QD3", std::ios::binary);
        out << "\"ヴェルナ２\"\r\n"
               "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
               "\"X\",\"Y1\",\"    Y 2\",\"    Y 3\",\"    Y 4\",\"    Y 5\",\"    Y 6\",\"\",\"\",\"\"\r\n"
               "3,1,212,12,311,1,0,31\r\n"
               "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
               "1,2,3,4,5,6,6,6,6,6,6,6,1,2,3,4,5,1,2,2,2,2,2,1,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
               "0,10,1,2,0,.05,.005,.005,0,10,1,2\r\n"
               "0,0,0,0,0,0\r\n"
               "3,0,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1\r\n"
               "1,.01\r\n2,.02\r\n3,.04\r\n";
    }
    ASSERT_EQ(run("S-F5 SNAP:graph", {"SMALL.QD3"}, TIME), 3) << read("stderr.txt");
    const uint32_t ground = pixel("graph", 0, 0);
    const auto row = [&](int x, int y) {
        std::string dots;
        for (int i = 0; i < 8; ++i) dots += pixel("graph", x + i, y) == ground ? '0' : '1';
        return dots;
    };
    // The cross at x 16, then "1", "0", and the raised "-2" at x 40 and 48.
    EXPECT_EQ(row(40, 3), "01111110") << "the minus of the exponent";
    EXPECT_EQ(row(48, 0), "00111100") << "the top of the 2";
    EXPECT_EQ(row(48, 6), "01111110") << "the foot of the 2";
    // The label 5.0 from x 60: its 5 starts in the number font's first row.
    EXPECT_NE(row(60, 4), "00000000");
}

TEST_F(PlotRun, FromTheResultsBarAfterTyping) {
    const std::string keys =
        "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER \"3\" ENTER \"5\" ENTER F3 S-F5 "
        "SNAP:graph";
    ASSERT_EQ(run(keys, {"-X"}, TIME), 3) << read("stderr.txt");
    // The axes the results gave: 0 to 3.2 across the 460 dots from x 90,
    // 0 to 6 up; the last labels "3.2" and "6".
    const uint32_t ground = pixel("graph", 0, 0);
    const uint32_t frame = pixel("graph", 90, 150);
    EXPECT_NE(frame, ground);
    EXPECT_EQ(pixel("graph", 550, 8), frame);
    EXPECT_EQ(pixel("graph", 551, 297), frame);
    const std::vector<uint32_t> colours = picture("graph");
    ASSERT_EQ(colours.size(), 640u * 400u);
    int labelDots = 0;
    for (int y = 303; y <= 316; ++y)
        for (int x = 538; x <= 561; ++x) labelDots += colours[static_cast<size_t>(y * 640 + x)] != ground;
    EXPECT_GT(labelDots, 20) << "3.2 under the right end";
    EXPECT_NE(snapLine("graph", 25).find("N:新規"), std::string::npos);
}

}  // namespace
