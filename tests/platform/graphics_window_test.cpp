#include "tests/platform/graphics_test_support.h"

namespace {

using WindowTest = GraphicsTest;

TEST_F(WindowTest, WorldCornersLandOnTheViewCorners) {
    gfx_view(200, 70, 450, 145);
    gfx_window(0, 0, 250, 75);
    gfx_pset(0, 0, 1);
    gfx_pset(250, 75, 2);
    gfx_pset(32, 32, 3);
    EXPECT_EQ(dot_at(200, 70), 1);
    EXPECT_EQ(dot_at(450, 145), 2);
    EXPECT_EQ(dot_at(232, 102), 3);
    EXPECT_EQ(gfx_point(32, 32), 3);
}

TEST_F(WindowTest, MappingRoundsHalvesToEven) {
    // 2.5 dots a unit: world 1 falls on 2.5 and 3 on 7.5.
    gfx_view(0, 0, 10, 10);
    gfx_window(0, 0, 4, 4);
    gfx_pset(1, 3, 4);
    EXPECT_EQ(dot_at(2, 8), 4);
    gfx_pset(3, 1, 5);
    EXPECT_EQ(dot_at(8, 2), 5);
}

TEST_F(WindowTest, ReversedWorldFlipsTheAxis) {
    gfx_view(100, 100, 199, 199);
    gfx_window(0, 99, 99, 0);
    gfx_pset(0, 0, 7);
    EXPECT_EQ(dot_at(100, 199), 7);
}

TEST_F(WindowTest, LinesBoxesAndOffsetsAreWorldCoordinates) {
    gfx_view(0, 0, 200, 100);
    gfx_window(0, 0, 100, 100);  // twice as wide as high
    gfx_line(10, 10, 20, 30, 1, LineKind::FilledBox);
    EXPECT_EQ(dots_of_colour(1).size(), 21u * 21u);
    EXPECT_EQ(dot_at(20, 10), 1);
    EXPECT_EQ(dot_at(40, 30), 1);

    gfx_clear_all();
    gfx_line(10, 10, 10, 20, 2, LineKind::Line, GFX_SOLID, true);
    EXPECT_EQ(dot_at(20, 10), 2);
    EXPECT_EQ(dot_at(40, 30), 2);
}

TEST_F(WindowTest, CircleRadiusFollowsTheHorizontalScale) {
    gfx_view(0, 0, 200, 100);
    gfx_window(0, 0, 100, 100);
    gfx_circle(50, 50, 10, 3);
    EXPECT_EQ(dot_at(120, 50), 3);
    EXPECT_EQ(dot_at(80, 50), 3);
    EXPECT_EQ(dot_at(100, 30), 3);
    EXPECT_EQ(dot_at(100, 70), 3);
}

TEST_F(WindowTest, PaintAndPutUseTheMappedPoint) {
    gfx_view(100, 100, 300, 300);
    gfx_window(0, 0, 20, 20);
    gfx_line(2, 2, 4, 4, 1, LineKind::Box);  // dots 120..140
    gfx_paint(3, 3, 2, 1);
    EXPECT_EQ(dots_of_colour(2).size(), 19u * 19u);

    GfxImage image = gfx_image_make(1, 1);
    gfx_image_set(image, 0, 0, 6);
    gfx_put(10, 10, image, PutMode::Replace);
    EXPECT_EQ(dot_at(200, 200), 6);
}

TEST_F(WindowTest, ResettingTheViewOrWindowEndsTheMapping) {
    gfx_view(100, 100, 199, 199);
    gfx_window(0, 0, 9, 9);
    gfx_window_reset();
    gfx_pset(110, 110, 1);
    EXPECT_EQ(dot_at(110, 110), 1);
    gfx_pset(10, 10, 1);
    EXPECT_EQ(dot_at(10, 10), 0);  // the view still clips

    gfx_window(0, 0, 9, 9);
    gfx_view_reset();
    gfx_pset(5, 5, 2);
    EXPECT_EQ(dot_at(5, 5), 2);
}

TEST_F(WindowTest, WindowWithoutExtentIsIgnored) {
    gfx_window(5, 0, 5, 10);
    gfx_pset(7, 7, 3);
    EXPECT_EQ(dot_at(7, 7), 3);
}

}  // namespace
