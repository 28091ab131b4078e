#include <gtest/gtest.h>

#include <vector>

#include "platform/compose.h"
#include "tests/platform/screen_fixture.h"

namespace {

constexpr uint32_t BLUE = 0x0000FF, GREEN = 0x00FF00, RED = 0xFF0000, YELLOW = 0xFFFF00, WHITE = 0xFFFFFF;

class ComposeTest : public BlankScreenTest {
protected:
    ComposeTest() : pixels_(640 * 400, 0x12345678) {
        // Graphics of colour 9 everywhere, so that text and graphics can be
        // told apart in every dot.
        gfx_palette(9, 0x3C6);  // green 3, red C, blue 6
        gfx_line(0, 0, 639, 399, 9, LineKind::FilledBox);
    }
    void compose(bool blink_on = true) { compose_picture(pixels_.data(), blink_on); }
    uint32_t at(int x, int y) const { return pixels_[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)]; }
    // Dots of a box that show the given colour.
    int count(int x0, int y0, int width, int height, uint32_t colour) const {
        int n = 0;
        for (int y = y0; y < y0 + height; ++y) {
            for (int x = x0; x < x0 + width; ++x) {
                n += at(x, y) == colour ? 1 : 0;
            }
        }
        return n;
    }

    static constexpr uint32_t GRAPHICS = 0xCC3366;
    std::vector<uint32_t> pixels_;
};

TEST_F(ComposeTest, GraphicsShowThroughThePaletteWhereNoTextIs) {
    gfx_palette(0, 0xF00);  // pure green
    gfx_pset(5, 6, 0);
    compose();
    EXPECT_EQ(at(5, 6), GREEN);
    EXPECT_EQ(at(6, 6), GRAPHICS);
    EXPECT_EQ(count(0, 0, 640, 400, GRAPHICS), 640 * 400 - 1);
}

TEST_F(ComposeTest, GlyphDotsShowTheTextColourAndTheRestTheGraphics) {
    print_at(3, 11, 4, "A");
    print_at(3, 13, 6, "漢");
    compose();
    const int red = count(80, 32, 8, 16, RED);
    EXPECT_GT(red, 4);
    EXPECT_EQ(red + count(80, 32, 8, 16, GRAPHICS), 8 * 16);
    // A two-byte glyph is 16 dots wide and draws in both of its cells.
    EXPECT_GT(count(96, 32, 8, 16, YELLOW), 0);
    EXPECT_GT(count(104, 32, 8, 16, YELLOW), 0);
    EXPECT_EQ(count(96, 32, 16, 16, YELLOW) + count(96, 32, 16, 16, GRAPHICS), 16 * 16);
}

TEST_F(ComposeTest, EachTextColourCode) {
    const uint32_t colours[] = {0x000000, BLUE, GREEN, 0x00FFFF, RED, 0xFF00FF, YELLOW, WHITE};
    for (int code = 0; code < 8; ++code) {
        print_at(5, 1 + code, code + 8, " ");  // reverse-video blank: every dot set
    }
    compose();
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(count(code * 8, 64, 8, 16, colours[code]), 128) << code;
    }
}

TEST_F(ComposeTest, ReverseVideoShowsTheGraphicsThroughTheGlyph) {
    print_at(1, 1, 7 + 8, "A");
    print_at(1, 2, 7, "A");
    compose();
    const int plain_white = count(8, 0, 8, 16, WHITE);
    EXPECT_EQ(count(0, 0, 8, 16, GRAPHICS), plain_white);
    EXPECT_EQ(count(0, 0, 8, 16, WHITE), 128 - plain_white);
}

TEST_F(ComposeTest, BlinkingTextIsShownOnlyInItsVisiblePhase) {
    print_at(2, 1, 1 + 8 + 16, " ");
    print_at(2, 2, 1 + 8, " ");
    compose(true);
    EXPECT_EQ(count(0, 16, 8, 16, BLUE), 128);
    compose(false);
    EXPECT_EQ(count(0, 16, 8, 16, GRAPHICS), 128);
    EXPECT_EQ(count(8, 16, 8, 16, BLUE), 128) << "steady text does not blink";
}

TEST_F(ComposeTest, CursorInvertsItsScanLinesWhenVisibleAndLit) {
    print_at(10, 20, 2, " ");
    print_at(10, 21, 2 + 8, " ");
    console_locate(10, 20, 1, 12, 15);
    compose(true);
    const int x = 19 * 8, y = 9 * 16;
    EXPECT_EQ(count(x, y + 12, 8, 4, GREEN), 32);
    EXPECT_EQ(count(x, y, 8, 12, GRAPHICS), 96);
    EXPECT_EQ(count(x + 8, y, 8, 16, GREEN), 128) << "only the cursor's cell";
    compose(false);
    EXPECT_EQ(count(x, y, 8, 16, GRAPHICS), 128);

    // Over set dots the cursor shows what lies under the text.
    console_locate(10, 21, 1, 0, 15);
    compose(true);
    EXPECT_EQ(count(x + 8, y, 8, 16, GRAPHICS), 128);
    console_locate(KEEP, KEEP, 0);
    compose(true);
    EXPECT_EQ(count(x + 8, y, 8, 16, GREEN), 128);
}

TEST_F(ComposeTest, TwentyLineRowsAreTwentyDotsApart) {
    console_width(80, 20);
    print_at(2, 1, 4 + 8, " ");
    print_at(20, 80, 4 + 8, " ");
    compose();
    EXPECT_EQ(at(0, 19), GRAPHICS);
    EXPECT_EQ(count(0, 20, 8, 20, RED), 160) << "reverse video fills the whole row height";
    EXPECT_EQ(at(0, 40), GRAPHICS);
    EXPECT_EQ(count(632, 380, 8, 20, RED), 160);
}

}  // namespace
