#include <string_view>

#include "platform/font.h"
#include "tests/platform/graphics_test_support.h"

namespace {

using TextPutTest = GraphicsTest;

// The Shift-JIS code of the one character in a literal.
uint16_t code_of(std::string_view sjis) {
    if (sjis.size() == 1) return static_cast<uint8_t>(sjis[0]);
    return static_cast<uint16_t>(static_cast<uint8_t>(sjis[0]) << 8 | static_cast<uint8_t>(sjis[1]));
}

bool glyph_dot(const Glyph& glyph, int x, int y) {
    return (glyph.rows[y * (glyph.width_dots / 8) + x / 8] & (0x80u >> (x % 8))) != 0;
}

TEST_F(TextPutTest, GlyphDotsAreOredInTheColourAndTheRestIsKept) {
    struct Case {
        const char* text;
        int width_dots;
    };
    const Case cases[] = {{"A", 8}, {"g", 8}, {"ｱ", 8}, {"漢", 16}, {"あ", 16}, {"┼", 16}};
    for (const Case& c : cases) {
        fill_plane(2);
        const uint16_t code = code_of(c.text);
        const Glyph glyph = font_glyph(code);
        ASSERT_EQ(glyph.width_dots, c.width_dots) << c.text;
        EXPECT_EQ(gfx_put_char(100, 50, code, 13), c.width_dots) << c.text;
        int ink_dots = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < c.width_dots; ++x) {
                const bool set = glyph_dot(glyph, x, y);
                ink_dots += set;
                EXPECT_EQ(dot_at(100 + x, 50 + y), set ? (2 | 13) : 2) << c.text << " " << x << "," << y;
            }
        }
        EXPECT_GT(ink_dots, 0) << c.text;
        EXPECT_EQ(dots_of_colour(2).size() + static_cast<size_t>(ink_dots),
                  static_cast<size_t>(GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS))
            << c.text;
    }
}

TEST_F(TextPutTest, ClippedToTheViewAndThePlane) {
    const uint16_t code = code_of("■");
    gfx_view(108, 54, 639, 399);
    gfx_put_char(100, 50, code, 7);
    for (const auto& [x, y] : dots_of_colour(7)) EXPECT_TRUE(x >= 108 && y >= 54) << x << "," << y;
    EXPECT_GT(dots_of_colour(7).size(), 0u);

    gfx_view_reset();
    gfx_clear_all();
    EXPECT_EQ(gfx_put_char(632, 392, code, 7), 16);
    gfx_put_char(-12, -10, code, 7);
    const Glyph glyph = font_glyph(code);
    EXPECT_EQ(dot_at(639, 399) != 0, glyph_dot(glyph, 7, 7));
    EXPECT_EQ(dot_at(0, 0) != 0, glyph_dot(glyph, 12, 10));
}

TEST_F(TextPutTest, PositionFollowsTheWorldWindow) {
    const uint16_t code = code_of("■");
    gfx_put_char(110, 110, code, 5);
    const DotSet direct = dots_of_colour(5);
    gfx_clear_all();
    gfx_view(100, 100, 200, 200);
    gfx_window(0, 0, 10, 10);
    gfx_put_char(1, 1, code, 5);
    EXPECT_EQ(dots_of_colour(5), direct);
}

}  // namespace
