#include "platform/font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/encoding.h"
#include "platform/text_screen.h"

namespace {

// Dot (x, y) of a glyph, x counted from the left.
bool dot(const Glyph& glyph, int x, int y) {
    int bytes_per_row = glyph.width_dots / 8;
    uint8_t byte = glyph.rows[y * bytes_per_row + x / 8];
    return (byte >> (7 - x % 8)) & 1;
}

int dots_in_row(const Glyph& glyph, int y) {
    int count = 0;
    for (int x = 0; x < glyph.width_dots; ++x) count += dot(glyph, x, y);
    return count;
}

int dots_in(const Glyph& glyph) {
    int count = 0;
    for (int y = 0; y < FONT_HEIGHT_DOTS; ++y) count += dots_in_row(glyph, y);
    return count;
}

TEST(Font, OneByteCodesAreEightDotsWide) {
    for (uint16_t code : {0x20, 0x41, 0x5C, 0x7E, 0xA1, 0xB1, 0xDF}) {
        SCOPED_TRACE(code);
        Glyph glyph = font_glyph(code);
        EXPECT_TRUE(glyph.found);
        EXPECT_EQ(glyph.width_dots, 8);
    }
    EXPECT_EQ(dots_in(font_glyph(' ')), 0);
    EXPECT_GT(dots_in(font_glyph(0xB1)), 10);  // ｱ
}

TEST(Font, LetterAHasItsUnifontShape) {
    // GNU Unifont's A: an apex on rows 4-5, a crossbar on row 9.
    Glyph glyph = font_glyph('A');
    EXPECT_EQ(glyph.rows[4], 0x18);
    EXPECT_EQ(glyph.rows[9], 0x7E);
    EXPECT_EQ(glyph.rows[0], 0x00);
    EXPECT_EQ(glyph.rows[15], 0x00);
}

TEST(Font, Code5CIsABackslashNotAYen) {
    // A backslash runs from the top left to the bottom right.
    Glyph glyph = font_glyph(0x5C);
    ASSERT_TRUE(glyph.found);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < FONT_HEIGHT_DOTS; ++y) {
        if (dots_in_row(glyph, y) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    ASSERT_GE(top, 0);
    EXPECT_TRUE(dot(glyph, 1, top) || dot(glyph, 0, top));
    EXPECT_TRUE(dot(glyph, 6, bottom) || dot(glyph, 7, bottom));
    EXPECT_FALSE(dot(glyph, 6, top));
}

TEST(Font, KanjiIsSixteenDotsWide) {
    Glyph glyph = font_glyph(0x88EA);  // 一
    ASSERT_TRUE(glyph.found);
    EXPECT_EQ(glyph.width_dots, 16);
    for (int y = 0; y < FONT_HEIGHT_DOTS; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(dots_in_row(glyph, y), y == 7 ? 14 : 0);
    }
}

TEST(Font, NarrowUnifontGlyphsOfTwoByteCodesAreDoubled) {
    Glyph line = font_glyph(0x849F);  // ─
    ASSERT_TRUE(line.found);
    ASSERT_EQ(line.width_dots, 16);
    // The line reaches both edges, so neighbouring characters join.
    for (int y = 0; y < FONT_HEIGHT_DOTS; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(dots_in_row(line, y), y == 7 ? 16 : 0);
    }
    for (uint16_t code : {0x8755, 0x83BF, 0x84A0}) {  // Ⅱ α │
        SCOPED_TRACE(code);
        Glyph glyph = font_glyph(code);
        ASSERT_TRUE(glyph.found);
        ASSERT_EQ(glyph.width_dots, 16);
        EXPECT_GT(dots_in(glyph), 0);
        for (int y = 0; y < FONT_HEIGHT_DOTS; ++y) {
            for (int x = 0; x < 16; x += 2) EXPECT_EQ(dot(glyph, x, y), dot(glyph, x + 1, y));
        }
    }
}

TEST(Font, CodesWithoutAShapeShowTheHollowBox) {
    const uint16_t codes[] = {
        0x00,   0x0D,   0x1B,   0x7F,   0x80, 0xA0, 0xFD, 0xFF, 0x81,  // controls, unassigned, a lone lead
        0x8540, 0x86A2, 0x817F, 0x81AD,                                // unassigned two-byte codes
        0xF040, 0xF9FC,                                                // user-defined area
        0x4142, 0xA1A2,                                                // not a two-byte code at all
    };
    for (uint16_t code : codes) {
        SCOPED_TRACE(code);
        Glyph glyph = font_glyph(code);
        EXPECT_FALSE(glyph.found);
        EXPECT_EQ(glyph.width_dots, code <= 0xFF ? 8 : 16);
        int right = glyph.width_dots - 2;
        EXPECT_EQ(dots_in_row(glyph, 2), right);  // the top edge
        EXPECT_EQ(dots_in_row(glyph, 13), right);
        EXPECT_EQ(dots_in_row(glyph, 8), 2);  // the two sides
        EXPECT_TRUE(dot(glyph, 1, 8));
        EXPECT_TRUE(dot(glyph, right, 8));
    }
}

// Every two-byte character CP932 defines outside the user-defined area has
// a glyph, and no other code has.
TEST(Font, EveryCp932CharacterHasAGlyph) {
    const std::string replacement = reinterpret_cast<const char*>(u8"\uFFFD");
    int defined = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!sjis_is_lead(static_cast<uint8_t>(lead))) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const bool user_defined = lead >= 0xF0 && lead <= 0xF9;
            std::string text{static_cast<char>(lead), static_cast<char>(trail)};
            const bool is_character =
                !user_defined && sjis_to_utf8(text).find(replacement) == std::string::npos;
            defined += is_character;
            EXPECT_EQ(font_glyph(static_cast<uint16_t>(lead << 8 | trail)).found, is_character)
                << std::hex << lead << trail;
        }
    }
    // JIS X 0208, the NEC special row, and both IBM extension sets.
    EXPECT_EQ(defined, 6879 + 83 + 374 + 388);
}

}  // namespace
