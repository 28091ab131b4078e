#include "tests/platform/graphics_test_support.h"

namespace {

using PaintTest = GraphicsTest;

TEST_F(PaintTest, FillsTheInsideOfABoxUpToItsBorder) {
    gfx_line(10, 10, 50, 40, 1, LineKind::Box);
    gfx_paint(30, 20, 2, 1);
    EXPECT_EQ(dots_of_colour(2).size(), 39u * 29u);
    EXPECT_EQ(dots_of_colour(1).size(), 2u * (41u + 31u) - 4u);
    EXPECT_EQ(dot_at(11, 11), 2);
    EXPECT_EQ(dot_at(49, 39), 2);
    EXPECT_EQ(dot_at(9, 20), 0);
}

TEST_F(PaintTest, RingIsFilledAndItsHoleAndOutsideAreNot) {
    gfx_circle(320, 200, 80, 1);
    gfx_circle(320, 200, 40, 1);
    gfx_paint(320 + 60, 200, 7, 1);
    EXPECT_EQ(dot_at(320 - 60, 200), 7);
    EXPECT_EQ(dot_at(320, 200 + 60), 7);
    EXPECT_EQ(dot_at(320, 200), 0);
    EXPECT_EQ(dot_at(320 + 100, 200), 0);
    EXPECT_EQ(dot_at(0, 0), 0);
}

TEST_F(PaintTest, ADiagonalBorderHoldsAndAGapLetsThePaintThrough) {
    gfx_line(0, 100, 100, 0, 1);
    gfx_paint(10, 10, 3, 1);
    EXPECT_EQ(dots_of_colour(3).size(), 100u * 101u / 2u);
    EXPECT_EQ(dot_at(200, 200), 0);

    gfx_clear_all();
    gfx_line(100, 0, 100, 399, 1);
    gfx_pset(100, 250, 0);
    gfx_paint(50, 50, 3, 1);
    EXPECT_EQ(dot_at(600, 50), 3);
}

TEST_F(PaintTest, StartingOnTheBoundaryOrOutsideTheViewDoesNothing) {
    gfx_line(10, 10, 50, 50, 1, LineKind::Box);
    gfx_paint(10, 30, 2, 1);
    gfx_paint(-5, 30, 2, 1);
    gfx_view(0, 0, 5, 5);
    gfx_paint(30, 30, 2, 1);
    EXPECT_EQ(dots_of_colour(2).size(), 0u);
}

TEST_F(PaintTest, StopsAtTheViewWithoutABorder) {
    gfx_view(100, 100, 119, 129);
    gfx_paint(110, 110, 5, 1);
    EXPECT_EQ(dots_of_colour(5).size(), 20u * 30u);
}

TEST_F(PaintTest, OtherColoursAndThePaintColourInsideAreCoveredToo) {
    gfx_line(10, 10, 50, 50, 1, LineKind::Box);
    gfx_line(30, 11, 30, 49, 2);  // a wall of the paint colour
    gfx_line(40, 11, 40, 49, 6);  // and one of another colour
    gfx_paint(20, 20, 2, 1);
    EXPECT_EQ(dots_of_colour(2).size(), 39u * 39u);
    EXPECT_EQ(dot_at(45, 45), 2);
}

TEST_F(PaintTest, PaintingInTheBoundaryColourEnds) {
    gfx_line(10, 10, 50, 50, 1, LineKind::Box);
    gfx_paint(20, 20, 1, 1);
    EXPECT_EQ(dots_of_colour(1).size(), 41u * 41u);
}

TEST_F(PaintTest, WholePlaneSpiralIsFilledCompletely) {
    // Nested rings joined by one-dot doors: the fill must double back through
    // every corridor, and a recursive fill would run out of stack on it.
    for (int i = 0; i < 100; i += 4) {
        gfx_line(i, i, 639 - i, 399 - i, 1, LineKind::Box);
        gfx_pset(i, i + 2, 0);  // a door into the next ring
        gfx_pset(i + 2, i, 0);
    }
    const size_t border = dots_of_colour(1).size();
    gfx_paint(320, 200, 4, 1);
    EXPECT_EQ(dots_of_colour(4).size() + border, static_cast<size_t>(GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS));
}

}  // namespace
