#include <algorithm>

#include "tests/platform/graphics_test_support.h"

namespace {

using PutTest = GraphicsTest;

// A 10 by 3 image with every colour somewhere and colour 0 in the middle.
GfxImage sample_image() {
    GfxImage image = gfx_image_make(10, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 10; ++x) gfx_image_set(image, x, y, (x + 5 * y) % 16);
    }
    gfx_image_set(image, 5, 1, 0);
    return image;
}

TEST_F(PutTest, ImageHoldsFourColourPlanesPerRowLeftmostInBitSeven) {
    GfxImage image = gfx_image_make(10, 2);
    ASSERT_EQ(image.rows.size(), 2u * 4u * 2u);
    gfx_image_set(image, 9, 1, 0b1010);
    gfx_image_set(image, 0, 0, 0b0001);
    // Row 1 holds planes 0..3 at bytes 8..15, two bytes a plane.
    EXPECT_EQ(image.rows[8 + 2 * 1 + 1], 0x40);
    EXPECT_EQ(image.rows[8 + 2 * 3 + 1], 0x40);
    EXPECT_EQ(image.rows[8 + 2 * 0 + 1], 0x00);
    EXPECT_EQ(image.rows[0], 0x80);
    EXPECT_EQ(gfx_image_get(image, 9, 1), 0b1010);
    EXPECT_EQ(gfx_image_get(image, 0, 0), 0b0001);
    gfx_image_set(image, 9, 1, 0);
    EXPECT_EQ(gfx_image_get(image, 9, 1), 0);
    EXPECT_EQ(gfx_image_get(image, 10, 1), -1);
    gfx_image_set(image, -1, 0, 3);  // ignored
    EXPECT_EQ(gfx_image_make(0, 5).rows.size(), 0u);
}

TEST_F(PutTest, ReplaceOrAndXorCombineWithThePicture) {
    const GfxImage image = sample_image();
    struct Case {
        PutMode mode;
        int under;
    };
    for (const Case c : {Case{PutMode::Replace, 9}, Case{PutMode::Or, 9}, Case{PutMode::Xor, 9}}) {
        fill_plane(c.under);
        gfx_put(100, 50, image, c.mode);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 10; ++x) {
                const int colour = gfx_image_get(image, x, y);
                const int expected = c.mode == PutMode::Replace ? colour
                                     : c.mode == PutMode::Or    ? (c.under | colour)
                                                                : (c.under ^ colour);
                EXPECT_EQ(dot_at(100 + x, 50 + y), expected) << x << "," << y;
            }
        }
        EXPECT_EQ(dot_at(99, 50), c.under);
        EXPECT_EQ(dot_at(110, 50), c.under);
        EXPECT_EQ(dot_at(100, 53), c.under);
    }
}

TEST_F(PutTest, XorTwiceRestoresThePicture) {
    gfx_line(90, 40, 130, 70, 3);
    gfx_circle(105, 52, 6, 12);
    std::vector<uint8_t> before(gfx_pixels(), gfx_pixels() + GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS);
    const GfxImage image = sample_image();
    gfx_put(100, 50, image, PutMode::Xor);
    EXPECT_NE(dot_at(101, 50), before[50 * GFX_WIDTH_DOTS + 101]);
    gfx_put(100, 50, image, PutMode::Xor);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), gfx_pixels()));
}

TEST_F(PutTest, ClippedAtThePlaneEdgesAndTheView) {
    const GfxImage image = sample_image();
    gfx_put(635, 398, image, PutMode::Replace);
    EXPECT_EQ(dot_at(639, 399), gfx_image_get(image, 4, 1));
    gfx_put(-8, -2, image, PutMode::Replace);
    EXPECT_EQ(dot_at(0, 0), gfx_image_get(image, 8, 2));
    EXPECT_EQ(dot_at(1, 0), gfx_image_get(image, 9, 2));
    EXPECT_EQ(dot_at(2, 0), 0);

    gfx_clear_all();
    fill_plane(15);
    gfx_view(103, 51, 200, 200);
    gfx_put(100, 50, image, PutMode::Replace);
    gfx_view_reset();
    EXPECT_EQ(dot_at(102, 51), 15);
    EXPECT_EQ(dot_at(103, 50), 15);
    EXPECT_EQ(dot_at(103, 51), gfx_image_get(image, 3, 1));
    EXPECT_EQ(dot_at(105, 51), 0);
}

TEST_F(PutTest, ImageShorterThanItsHeightDrawsOnlyTheRowsItHas) {
    GfxImage image = gfx_image_make(8, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) gfx_image_set(image, x, y, 5);
    }
    image.rows.resize(image.rows.size() / 2);
    gfx_put(0, 0, image, PutMode::Replace);
    EXPECT_EQ(dots_of_colour(5).size(), 16u);
    EXPECT_EQ(gfx_image_get(image, 0, 3), -1);
}

}  // namespace
