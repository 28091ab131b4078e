#include <cmath>
#include <numbers>

#include "tests/platform/graphics_test_support.h"

namespace {

using CircleTest = GraphicsTest;
constexpr double PI = std::numbers::pi;

DotSet offsets_from(const DotSet& dots, int cx, int cy) {
    DotSet offsets;
    for (const auto& [x, y] : dots) offsets.insert({x - cx, y - cy});
    return offsets;
}

TEST_F(CircleTest, FullCircleIsSymmetricAndOnTheRadius) {
    for (int radius : {1, 7, 30, 150}) {
        gfx_clear_all();
        gfx_circle(320, 200, radius, 5);
        const DotSet offsets = offsets_from(dots_of_colour(5), 320, 200);
        ASSERT_FALSE(offsets.empty());
        for (const auto& [ox, oy] : offsets) {
            EXPECT_TRUE(offsets.count({-ox, oy}) && offsets.count({ox, -oy}) && offsets.count({oy, ox}))
                << radius << ": " << ox << "," << oy;
            EXPECT_NEAR(std::hypot(ox, oy), radius, 0.75) << radius;
        }
        EXPECT_TRUE(offsets.count({radius, 0}) && offsets.count({0, -radius})) << radius;
    }
}

TEST_F(CircleTest, OutlineHoldsAPaintInside) {
    gfx_circle(320, 200, 60, 1);
    gfx_circle(100, 100, 25, 1, 0.0, 0.0, 0.3);
    gfx_paint(320, 200, 2, 1);
    gfx_paint(100, 100, 3, 1);
    EXPECT_EQ(dot_at(0, 0), 0);
    EXPECT_EQ(dot_at(320, 200 - 70), 0);
    EXPECT_EQ(dot_at(100, 100 - 10), 0);
    EXPECT_NEAR(static_cast<double>(dots_of_colour(2).size()), PI * 60 * 60, 0.1 * PI * 60 * 60);
}

TEST_F(CircleTest, AspectBelowOneFlattensVertically) {
    gfx_circle(200, 200, 40, 6, 0.0, 0.0, 0.5);
    const DotSet offsets = offsets_from(dots_of_colour(6), 200, 200);
    EXPECT_TRUE(offsets.count({40, 0}) && offsets.count({-40, 0}));
    EXPECT_TRUE(offsets.count({0, 20}) && offsets.count({0, -20}));
    for (const auto& [ox, oy] : offsets) {
        EXPECT_LE(std::abs(ox), 40);
        EXPECT_LE(std::abs(oy), 20);
    }
}

TEST_F(CircleTest, ArcsRunCounterClockwiseUpwardsFirst) {
    struct Case {
        double start, end;
        bool right, up, left, down;  // which of the four axis points are drawn
    };
    const Case cases[] = {
        {0.0, PI / 2, true, true, false, false},
        {PI / 2, PI, false, true, true, false},
        {PI, 3 * PI / 2, false, false, true, true},
        {3 * PI / 2, PI / 2, true, true, false, true},  // wraps through 0
        {0.0, 2 * PI, true, true, true, true},
    };
    for (const Case& c : cases) {
        gfx_clear_all();
        gfx_circle(300, 200, 50, 4, c.start, c.end);
        EXPECT_EQ(dot_at(350, 200) == 4, c.right) << c.start << ".." << c.end;
        EXPECT_EQ(dot_at(300, 150) == 4, c.up) << c.start << ".." << c.end;
        EXPECT_EQ(dot_at(250, 200) == 4, c.left) << c.start << ".." << c.end;
        EXPECT_EQ(dot_at(300, 250) == 4, c.down) << c.start << ".." << c.end;
    }
    // The first quarter lies to the upper right only.
    gfx_clear_all();
    gfx_circle(300, 200, 50, 4, 0.1, PI / 2 - 0.1);
    for (const auto& [x, y] : dots_of_colour(4)) EXPECT_TRUE(x > 300 && y < 200) << x << "," << y;
}

TEST_F(CircleTest, NegativeAnglesJoinTheArcEndsToTheCentre) {
    gfx_circle(300, 200, 50, 4, -PI / 2, -PI);
    EXPECT_EQ(dot_at(300, 175), 4);
    EXPECT_EQ(dot_at(275, 200), 4);
    EXPECT_EQ(dot_at(250, 200), 4);
    EXPECT_EQ(dot_at(350, 200), 0);
}

TEST_F(CircleTest, DegenerateAndHugeCircles) {
    gfx_circle(10, 10, 0, 3);
    EXPECT_EQ(dots_of_colour(3), (DotSet{{10, 10}}));

    gfx_clear_all();
    gfx_circle(320, 200, 1000000000, 3);
    EXPECT_EQ(count_set_dots(), 0);
    // Only the rim of a vast circle crosses the plane, as a straight column.
    gfx_circle(-2000000000, 0, 2000000100, 3);
    EXPECT_EQ(dots_of_colour(3).size(), 400u);
    EXPECT_EQ(row_bits(399, 99, 101), "010");
    // A vast and very flat ellipse leaves only its top edge on the plane.
    gfx_clear_all();
    gfx_circle(0, 200, 2000000000, 3, 0.0, 0.0, 0.0000001);
    EXPECT_EQ(row_bits(0, 0, 639), std::string(640, '1'));
    EXPECT_EQ(dots_of_colour(3).size(), 640u);
}

}  // namespace
