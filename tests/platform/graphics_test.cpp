#include <functional>

#include "tests/platform/graphics_test_support.h"

namespace {

using PlaneTest = GraphicsTest;

TEST_F(PlaneTest, PsetAndPointReadBackAndStayInsideThePlane) {
    gfx_pset(0, 0, 5);
    gfx_pset(639, 399, 12);
    gfx_pset(640, 10, 3);
    gfx_pset(-1, 10, 3);
    gfx_pset(10, 400, 3);
    EXPECT_EQ(gfx_point(0, 0), 5);
    EXPECT_EQ(gfx_point(639, 399), 12);
    EXPECT_EQ(gfx_point(1, 0), 0);
    EXPECT_EQ(gfx_point(640, 10), -1);
    EXPECT_EQ(gfx_point(10, -1), -1);
    EXPECT_EQ(count_set_dots(), 2);
}

// Each operation is asked to draw over the whole plane with a view set; no dot
// may change outside the view and every one must reach into it.
TEST_F(PlaneTest, EveryDrawingOperationIsClippedToTheView) {
    GfxImage image = gfx_image_make(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) gfx_image_set(image, x, y, 9);
    }
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"line", [] { gfx_line(0, 0, 639, 639, 9); }},
        {"box", [] { gfx_line(105, 105, 125, 125, 9, LineKind::Box); }},
        {"filled box", [] { gfx_line(0, 0, 639, 399, 9, LineKind::FilledBox); }},
        {"pset", [] { gfx_pset(100, 100, 9); }},
        {"circle", [] { gfx_circle(110, 110, 14, 9); }},
        {"paint", [] { gfx_paint(110, 110, 9, 15); }},
        {"put", [&image] { gfx_put(80, 80, image, PutMode::Replace); }},
    };
    for (const auto& [name, draw] : operations) {
        gfx_view_reset();
        gfx_clear_all();
        gfx_view(100, 100, 119, 119);
        draw();
        EXPECT_GT(dots_of_colour(9).size(), 0u) << name;
        for (const auto& [x, y] : dots_of_colour(9)) {
            EXPECT_TRUE(x >= 100 && x <= 119 && y >= 100 && y <= 119) << name << " at " << x << "," << y;
        }
        EXPECT_EQ(gfx_point(99, 110), -1) << name;
        EXPECT_EQ(gfx_point(110, 120), -1) << name;
    }
}

TEST_F(PlaneTest, ViewWithCornersSwappedOrPartlyOffThePlane) {
    gfx_view(30, 40, 20, 10);
    fill_plane(4);
    EXPECT_EQ(dots_of_colour(4).size(), 11u * 31u);
    EXPECT_EQ(dot_at(20, 10), 4);
    EXPECT_EQ(dot_at(30, 40), 4);

    gfx_view_reset();
    gfx_clear_all();
    gfx_view(630, 390, 700, 500);
    fill_plane(4);
    EXPECT_EQ(dots_of_colour(4).size(), 10u * 10u);

    gfx_view(700, 0, 800, 10);
    gfx_pset(750, 5, 6);
    gfx_clear_view();
    EXPECT_EQ(dots_of_colour(6).size(), 0u);
}

TEST_F(PlaneTest, ClearingAllOrOnlyTheView) {
    fill_plane(3);
    gfx_copy_page(0, 1);
    gfx_view(10, 20, 19, 29);
    gfx_clear_view();
    EXPECT_EQ(dots_of_colour(0).size(), 100u);
    EXPECT_EQ(dot_at(10, 20), 0);
    EXPECT_EQ(dot_at(19, 29), 0);
    EXPECT_EQ(dot_at(9, 20), 3);
    EXPECT_EQ(dot_at(20, 29), 3);

    gfx_clear_all();
    EXPECT_EQ(count_set_dots(), 0);
    // The copy of the picture on the second page survives the clear.
    gfx_copy_page(1, 0);
    EXPECT_EQ(dots_of_colour(3).size(), static_cast<size_t>(GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS));
}

// A clear or a reset leaves untouched the memory of a page nothing was drawn
// on, and a copy to page 1 waits for the next drawing on page 0, so every way
// of drawing must count as drawing: one that did not would leave its dots
// standing after the next clear or reach page 1's copy.
TEST_F(PlaneTest, EveryWayOfDrawingIsWipedByClearAndReset) {
    GfxImage image = gfx_image_make(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) gfx_image_set(image, x, y, 9);
    }
    struct Drawing {
        const char* name;
        std::function<void()> draw;
        bool uses_page_1;
    };
    const Drawing drawings[] = {
        {"line", [] { gfx_line(0, 0, 60, 30, 9); }, false},
        {"filled box", [] { gfx_line(10, 10, 20, 20, 9, LineKind::FilledBox); }, false},
        {"pset", [] { gfx_pset(100, 100, 9); }, false},
        {"circle", [] { gfx_circle(110, 110, 14, 9); }, false},
        {"paint", [] { gfx_paint(110, 110, 9, 15); }, false},
        {"put", [&image] { gfx_put(80, 80, image, PutMode::Replace); }, false},
        {"character", [] { gfx_put_char(40, 40, 0x8341, 9); }, false},
        {"copy from page 1",
         [] {
             gfx_pset(5, 5, 9);
             gfx_copy_page(0, 1);
             gfx_clear_all();
             gfx_copy_page(1, 0);
         },
         true},
        {"scroll",
         [] {
             gfx_pset(5, 5, 9);
             gfx_scroll(3, 0);
         },
         false},
    };
    for (const auto& [name, draw, uses_page_1] : drawings) {
        gfx_reset();
        draw();
        EXPECT_GT(count_set_dots(), 0) << name;
        gfx_clear_all();
        EXPECT_EQ(count_set_dots(), 0) << name << ", cleared";
        draw();
        gfx_copy_page(0, 1);
        gfx_reset();
        EXPECT_EQ(count_set_dots(), 0) << name << ", reset";
        gfx_copy_page(1, 0);
        EXPECT_EQ(count_set_dots(), 0) << name << ", second page after the reset";
        draw();
        gfx_view(0, 0, 639, 399);
        gfx_clear_view();
        EXPECT_EQ(count_set_dots(), 0) << name << ", view cleared";
        // Page 1 keeps the page as it was when copied, whatever is drawn after.
        if (uses_page_1) continue;
        gfx_reset();
        gfx_copy_page(0, 1);
        draw();
        gfx_copy_page(1, 0);
        EXPECT_EQ(count_set_dots(), 0) << name << ", drawn after a copy to page 1";
    }
}

TEST_F(PlaneTest, PagesCopyBothWays) {
    gfx_line(5, 5, 60, 30, 7);
    const DotSet drawn = dots_of_colour(7);
    gfx_copy_page(0, 1);
    gfx_clear_all();
    gfx_pset(1, 1, 2);
    gfx_copy_page(1, 0);
    EXPECT_EQ(dots_of_colour(7), drawn);
    EXPECT_EQ(dot_at(1, 1), 0);

    // Copies between unknown pages do nothing.
    gfx_copy_page(0, 2);
    gfx_copy_page(-1, 0);
    EXPECT_EQ(dots_of_colour(7), drawn);
}

TEST_F(PlaneTest, ReadPlaneGivesEightDotsABytesLeftmostInBitSeven) {
    gfx_pset(0, 0, 8);
    gfx_pset(7, 0, 9);
    gfx_pset(8, 1, 1);
    gfx_pset(639, 399, 15);
    const std::vector<uint8_t> plane3 = gfx_read_plane(3);
    const std::vector<uint8_t> plane0 = gfx_read_plane(0);
    ASSERT_EQ(plane3.size(), 80u * 400u);
    ASSERT_EQ(plane0.size(), 80u * 400u);
    EXPECT_EQ(plane3[0], 0x81);
    EXPECT_EQ(plane0[0], 0x01);
    EXPECT_EQ(plane3[80 + 1], 0x00);
    EXPECT_EQ(plane0[80 + 1], 0x80);
    EXPECT_EQ(plane3[80 * 400 - 1], 0x01);
    EXPECT_EQ(gfx_read_plane(2)[0], 0x00);
}

TEST_F(PlaneTest, ScrollMovesTheWholePlaneAndClearsWhatItLeaves) {
    struct Case {
        int dx, dy;
        int cleared_left, cleared_top, cleared_right, cleared_bottom;  // the vacated band
    };
    const Case cases[] = {
        {0, -20, 0, 380, 639, 399}, {0, 15, 0, 0, 639, 14},    {30, 0, 0, 0, 29, 399},
        {-640, 0, 0, 0, 639, 399},  {0, 1000, 0, 0, 639, 399},
    };
    for (const Case& c : cases) {
        gfx_view_reset();
        fill_plane(5);
        gfx_pset(100, 100, 11);
        // The view limits drawing, never the scroll.
        gfx_view(200, 200, 210, 210);
        gfx_scroll(c.dx, c.dy);
        const int moved_x = 100 + c.dx;
        const int moved_y = 100 + c.dy;
        if (moved_x >= 0 && moved_x < 640 && moved_y >= 0 && moved_y < 400) {
            EXPECT_EQ(dot_at(moved_x, moved_y), 11) << c.dx << "," << c.dy;
        }
        const size_t vacated = static_cast<size_t>(c.cleared_right - c.cleared_left + 1) *
                               static_cast<size_t>(c.cleared_bottom - c.cleared_top + 1);
        EXPECT_EQ(dots_of_colour(0).size(), vacated) << c.dx << "," << c.dy;
        EXPECT_EQ(dot_at(c.cleared_left, c.cleared_top), 0);
        EXPECT_EQ(dot_at(c.cleared_right, c.cleared_bottom), 0);
    }
}

TEST_F(PlaneTest, DiagonalScrollKeepsTheLayout) {
    gfx_line(0, 0, 639, 0, 1);
    gfx_line(0, 0, 0, 399, 2);
    gfx_scroll(3, 4);
    EXPECT_EQ(row_bits(4, 0, 6), "0001111");
    EXPECT_EQ(dot_at(3, 4), 2);
    EXPECT_EQ(dot_at(3, 399), 2);
    EXPECT_EQ(dot_at(639, 4), 1);
    EXPECT_EQ(row_bits(3, 0, 639), std::string(640, '0'));
}

TEST_F(PlaneTest, PaletteStartsAtThePowerOnColoursAndReadsBack) {
    const int power_on[16] = {0x000, 0x007, 0x070, 0x077, 0x700, 0x707, 0x770, 0x777,
                              0x777, 0x00F, 0x0F0, 0x0FF, 0xF00, 0xF0F, 0xFF0, 0xFFF};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(gfx_palette_value(i), power_on[i]) << i;

    gfx_palette(4, 0xF00);
    gfx_palette(9, 0x1ABC);
    gfx_palette(16, 0x123);
    gfx_palette(-1, 0x123);
    EXPECT_EQ(gfx_palette_value(4), 0xF00);
    EXPECT_EQ(gfx_palette_value(9), 0xABC);
    EXPECT_EQ(gfx_palette_value(16), -1);
    EXPECT_EQ(gfx_palette_value(15), 0xFFF);

    gfx_reset();
    EXPECT_EQ(gfx_palette_value(4), 0x700);
}

TEST_F(PlaneTest, GenerationMovesOnEveryChangeOfTheShownPageOrPalette) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"pset", [] { gfx_pset(3, 3, 1); }},
        {"palette", [] { gfx_palette(2, 0x123); }},
        {"line", [] { gfx_line(0, 0, 10, 0, 2); }},
        {"filled box", [] { gfx_line(0, 0, 10, 10, 2, LineKind::FilledBox); }},
        {"paint", [] { gfx_paint(300, 300, 6, 15); }},
        {"clear", [] { gfx_clear_all(); }},
        {"copy to page 0", [] { gfx_copy_page(1, 0); }},
        {"scroll", [] { gfx_scroll(0, 1); }},
        {"reset", [] { gfx_reset(); }},
    };
    for (const auto& [name, change] : changes) {
        const uint64_t before = gfx_generation();
        change();
        EXPECT_NE(gfx_generation(), before) << name;
    }
    const uint64_t before = gfx_generation();
    gfx_point(3, 3);
    gfx_read_plane(0);
    gfx_copy_page(0, 1);
    gfx_pset(-5, -5, 1);
    EXPECT_EQ(gfx_generation(), before);
}

TEST_F(PlaneTest, ResetRestoresThePowerOnState) {
    fill_plane(6);
    gfx_copy_page(0, 1);
    gfx_palette(0, 0xFFF);
    gfx_view(10, 10, 20, 20);
    gfx_window(0, 0, 1, 1);
    gfx_reset();
    EXPECT_EQ(count_set_dots(), 0);
    gfx_copy_page(1, 0);
    EXPECT_EQ(count_set_dots(), 0);
    EXPECT_EQ(gfx_palette_value(0), 0x000);
    gfx_pset(600, 300, 1);
    EXPECT_EQ(dot_at(600, 300), 1);
}

}  // namespace
