#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "tests/platform/graphics_test_support.h"

namespace {

using LineTest = GraphicsTest;

struct StyleCase {
    uint16_t style;
    int length_dots;
    const char* expected;
};

TEST_F(LineTest, StyleIsAppliedMostSignificantBitFirstAlongTheLine) {
    const StyleCase cases[] = {
        {0xFFFF, 20, "11111111111111111111"},
        {0xF0F0, 24, "111100001111000011110000"},
        {0xAAAA, 8, "10101010"},
        {0x8000, 20, "10000000000000001000"},
        {0xFF00, 20, "11111111000000001111"},
        {0x0001, 17, "00000000000000010"},
        {0x0000, 16, "0000000000000000"},
    };
    for (const StyleCase& c : cases) {
        gfx_clear_all();
        gfx_line(100, 50, 100 + c.length_dots - 1, 50, 7, LineKind::Line, c.style);
        EXPECT_EQ(row_bits(50, 100, 100 + c.length_dots - 1), c.expected) << std::hex << c.style;
        EXPECT_EQ(count_set_dots(), std::count(c.expected, c.expected + c.length_dots, '1'));
    }
}

TEST_F(LineTest, PatternStartsAtTheFirstPointAndRestartsOnEachCall) {
    // Drawn right to left, the first dots of the pattern are at the right end.
    gfx_line(115, 10, 100, 10, 3, LineKind::Line, 0xFF00);
    EXPECT_EQ(row_bits(10, 100, 115), "0000000011111111");
    gfx_line(100, 20, 105, 20, 3, LineKind::Line, 0xE000);
    gfx_line(106, 20, 111, 20, 3, LineKind::Line, 0xE000);
    EXPECT_EQ(row_bits(20, 100, 111), "111000111000");
}

TEST_F(LineTest, StepsOneDotPerMajorAxisDotWithBothEnds) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {10, 10, 30, 17}, {30, 17, 10, 10}, {50, 5, 53, 40}, {80, 40, 60, 39}, {5, 5, 5, 5}};
    for (const Case& c : cases) {
        gfx_clear_all();
        gfx_line(c.x1, c.y1, c.x2, c.y2, 4);
        const int dx = std::abs(c.x2 - c.x1);
        const int dy = std::abs(c.y2 - c.y1);
        EXPECT_EQ(count_set_dots(), std::max(dx, dy) + 1);
        EXPECT_EQ(dot_at(c.x1, c.y1), 4);
        EXPECT_EQ(dot_at(c.x2, c.y2), 4);
        // Every dot keeps within half a dot of the true line.
        for (const auto& [x, y] : dots_of_colour(4)) {
            const double cross = static_cast<double>((x - c.x1) * (c.y2 - c.y1) - (y - c.y1) * (c.x2 - c.x1));
            const double length = std::max(1.0, std::hypot(dx, dy));
            EXPECT_LE(std::abs(cross) / length, 0.71) << x << "," << y;
        }
    }
}

TEST_F(LineTest, StyledDiagonalUsesOneBitPerDot) {
    gfx_line(0, 0, 15, 15, 2, LineKind::Line, 0xCCCC);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(dot_at(i, i), (i % 4) < 2 ? 2 : 0) << i;
}

TEST_F(LineTest, RelativeSecondPointIsAnOffsetFromTheFirst) {
    gfx_line(10, 10, 25, 7, 6);
    const DotSet absolute = dots_of_colour(6);
    gfx_clear_all();
    gfx_line(10, 10, 15, -3, 6, LineKind::Line, GFX_SOLID, true);
    EXPECT_EQ(dots_of_colour(6), absolute);

    gfx_clear_all();
    gfx_line(40, 50, -10, 20, 6, LineKind::FilledBox, GFX_SOLID, true);
    EXPECT_EQ(dots_of_colour(6).size(), 11u * 21u);
    EXPECT_EQ(dot_at(30, 70), 6);
    EXPECT_EQ(dot_at(40, 50), 6);
}

// The outline in drawing order: along the top from the first corner, down
// the far side, back along the bottom and up to the start.
std::vector<std::pair<int, int>> perimeter(int x1, int y1, int x2, int y2) {
    std::vector<std::pair<int, int>> dots;
    const int sx = x2 > x1 ? 1 : -1;
    const int sy = y2 > y1 ? 1 : -1;
    for (int x = x1; x != x2; x += sx) dots.push_back({x, y1});
    for (int y = y1; y != y2; y += sy) dots.push_back({x2, y});
    for (int x = x2; x != x1; x -= sx) dots.push_back({x, y2});
    for (int y = y2; y != y1; y -= sy) dots.push_back({x1, y});
    return dots;
}

TEST_F(LineTest, BoxDrawsItsOutlineOnceWithThePatternRunningRound) {
    const int corners[][4] = {{20, 30, 29, 35}, {29, 35, 20, 30}, {20, 35, 29, 30}};
    for (const auto& c : corners) {
        gfx_clear_all();
        gfx_line(c[0], c[1], c[2], c[3], 5, LineKind::Box, 0xF0F0);
        const auto outline = perimeter(c[0], c[1], c[2], c[3]);
        ASSERT_EQ(outline.size(), 28u);
        for (size_t i = 0; i < outline.size(); ++i) {
            const int expected = (i % 8) < 4 ? 5 : 0;
            EXPECT_EQ(dot_at(outline[i].first, outline[i].second), expected) << "dot " << i;
        }
        EXPECT_EQ(row_bits(32, 21, 28), "00000000");  // inside stays empty
    }
}

TEST_F(LineTest, FlatBoxIsASingleLineAndFilledBoxIsSolid) {
    gfx_line(10, 10, 25, 10, 1, LineKind::Box, 0xFF00);
    EXPECT_EQ(row_bits(10, 10, 25), "1111111100000000");

    gfx_line(60, 60, 50, 50, 9, LineKind::FilledBox, 0x8080);
    EXPECT_EQ(dots_of_colour(9).size(), 121u);
    EXPECT_EQ(row_bits(49, 49, 61), "0000000000000");
    EXPECT_EQ(row_bits(55, 49, 61), "0111111111110");
}

TEST_F(LineTest, LineIsClippedDotByDotKeepingItsPhase) {
    gfx_view(10, 0, 19, 399);
    gfx_line(0, 15, 39, 15, 7, LineKind::Line, 0xF0F0);
    EXPECT_EQ(row_bits(15, 0, 39), "0000000000110000111100000000000000000000");
}

TEST_F(LineTest, CoordinatesFarOffThePlaneAreClippedNotFailed) {
    gfx_line(-1000000000, -1000000000, 1000000000, 1000000000, 3);
    EXPECT_EQ(dots_of_colour(3).size(), 400u);
    EXPECT_EQ(dot_at(123, 123), 3);

    gfx_clear_all();
    gfx_line(INT_MIN, INT_MIN, INT_MAX, INT_MIN, 3);
    gfx_line(INT_MAX, INT_MAX, 1000, 1000, 3, LineKind::Box);
    gfx_line(INT_MIN, 100, INT_MAX, 100, 3, LineKind::Line, GFX_SOLID, true);
    gfx_line(-5, -5, 700, 500, 3, LineKind::FilledBox);
    EXPECT_EQ(dots_of_colour(3).size(), static_cast<size_t>(GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS));
}

}  // namespace
