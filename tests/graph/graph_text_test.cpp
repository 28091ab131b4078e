#include "graph/graph_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "graph/graph_text_fonts.h"
#include "platform/font.h"
#include "platform/graphics.h"

namespace {

constexpr int X0 = 100;
constexpr int Y0 = 50;

uint16_t codeOf(std::string_view sjis) {
    if (sjis.size() == 1) return static_cast<uint8_t>(sjis[0]);
    return static_cast<uint16_t>(static_cast<uint8_t>(sjis[0]) << 8 | static_cast<uint8_t>(sjis[1]));
}

// The picture the text should make, built from the fonts' own rows and
// compared with the plane dot by dot.
class Picture {
public:
    Picture() : dots_(static_cast<size_t>(GFX_WIDTH_DOTS * GFX_HEIGHT_DOTS), 0) {}

    void fill(int x, int y, int w, int h, int colour) {
        for (int r = 0; r < h; ++r)
            for (int c = 0; c < w; ++c) set(x + c, y + r, colour);
    }
    // Small and number glyphs replace their box.
    void small(int x, int y, char c, int colour) {
        const auto& rows = SMALL_FONT[static_cast<size_t>(c - SMALL_FONT_FIRST_CODE)];
        for (int r = 0; r < 8; ++r)
            for (int col = 0; col < 8; ++col) set(x + col, y + r, (rows[r] & (0x80 >> col)) ? colour : 0);
    }
    void number(int x, int y, int index) {
        fill(x, y, 8, 3, 0);
        const auto& rows = NUMBER_FONT[static_cast<size_t>(index)];
        for (int r = 0; r < 11; ++r)
            for (int col = 0; col < 8; ++col) set(x + col, y + 3 + r, (rows[r] & (0x80 >> col)) ? 13 : 0);
    }
    // System-font glyphs are ORed in.
    void system(int x, int y, std::string_view sjis, int colour) {
        const Glyph glyph = font_glyph(codeOf(sjis));
        const int bytes = glyph.width_dots / 8;
        for (int r = 0; r < 16; ++r)
            for (int col = 0; col < glyph.width_dots; ++col)
                if (glyph.rows[r * bytes + col / 8] & (0x80 >> (col % 8)))
                    set(x + col, y + r, at(x + col, y + r) | colour);
    }

    // Describes the first few differing dots.
    std::string differences() const {
        std::string out;
        int count = 0;
        for (int y = 0; y < GFX_HEIGHT_DOTS; ++y) {
            for (int x = 0; x < GFX_WIDTH_DOTS; ++x) {
                if (gfx_point(x, y) == at(x, y)) continue;
                if (++count <= 8) {
                    out += "(" + std::to_string(x) + "," + std::to_string(y) + ") is " +
                           std::to_string(gfx_point(x, y)) + " not " + std::to_string(at(x, y)) + "; ";
                }
            }
        }
        if (count > 8) out += std::to_string(count) + " dots differ";
        return out;
    }

private:
    int at(int x, int y) const { return dots_[static_cast<size_t>(y * GFX_WIDTH_DOTS + x)]; }
    void set(int x, int y, int colour) {
        dots_[static_cast<size_t>(y * GFX_WIDTH_DOTS + x)] = static_cast<uint8_t>(colour);
    }
    std::vector<uint8_t> dots_;
};

class GraphText : public ::testing::Test {
protected:
    void SetUp() override {
        gfx_reset();
        buildGlyphTables();
    }
    void TearDown() override { gfx_reset(); }
};

TEST(VisibleLength, CountsBytesWithoutTrailingBlanksAndMarkers) {
    struct Case {
        const char* text;
        int length;
    };
    const Case cases[] = {
        {"", 0},           {"    ", 0},  {"Title   ", 5}, {"  lead", 6},
        {"m^2^", 2},       {"H_2_O", 3}, {"^^__", 0},     {"a ^ b  ", 4},
        {"kg/m^3^   ", 5}, {"漢字", 4},  {"ｱｲｳ", 3},      {"タ", 2},  // trail byte 0x5E looks like "^"
        {"ゾ_1_", 3},                                                 // trail byte 0x5D, then two markers
        {"ソ^2^", 3},                                                 // trail byte 0x5C
    };
    for (const Case& c : cases) EXPECT_EQ(visibleLength(c.text), c.length) << c.text;
}

TEST(SmallFont, KeepsTheGivenRowsAndTheStyle) {
    const std::vector<std::pair<char, std::array<uint8_t, 8>>> given = {
        {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {'!', {0x08, 0x08, 0x08, 0x08, 0x00, 0x08, 0x00, 0x00}},
        {'0', {0x3C, 0x42, 0x46, 0x5A, 0x62, 0x42, 0x3C, 0x00}},
        {'1', {0x08, 0x18, 0x28, 0x08, 0x08, 0x08, 0x3E, 0x00}},
        {'A', {0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x00}},
        {'a', {0x00, 0x00, 0x3C, 0x04, 0x3C, 0x44, 0x3A, 0x00}},
        {'z', {0x00, 0x00, 0x7E, 0x04, 0x18, 0x20, 0x7E, 0x00}},
    };
    for (const auto& [c, rows] : given) EXPECT_EQ(SMALL_FONT[static_cast<size_t>(c - 32)], rows) << c;

    const std::string descenders = ",;gjpqy";
    std::set<std::array<uint8_t, 8>> distinct;
    for (int code = 32; code <= 122; ++code) {
        const auto& rows = SMALL_FONT[static_cast<size_t>(code - 32)];
        const char c = static_cast<char>(code);
        for (uint8_t row : rows) EXPECT_EQ(row & 0x80, 0) << c << ": leftmost column must stay blank";
        EXPECT_EQ(rows[7] != 0, descenders.find(c) != std::string::npos) << c << ": bottom row";
        if (code != ' ') {
            EXPECT_TRUE(distinct.insert(rows).second) << c << " is blank or repeats another glyph";
        }
    }
}

TEST_F(GraphText, TablesHoldEveryGlyphInItsColour) {
    ASSERT_EQ(smallGlyphs13.size(), 91u);
    ASSERT_EQ(smallGlyphs14.size(), 91u);
    ASSERT_EQ(numberGlyphs.size(), 13u);
    const GfxImage& a13 = smallGlyphs13['A' - 32];
    const GfxImage& a14 = smallGlyphs14['A' - 32];
    EXPECT_EQ(a13.width_dots, 8);
    EXPECT_EQ(a13.height_dots, 8);
    EXPECT_EQ(gfx_image_get(a13, 3, 0), 13);  // 0x18: dots 3 and 4
    EXPECT_EQ(gfx_image_get(a14, 4, 0), 14);
    EXPECT_EQ(gfx_image_get(a13, 2, 0), 0);
    const GfxImage& seven = numberGlyphs[7 + 3];
    EXPECT_EQ(seven.width_dots, 8);
    EXPECT_EQ(seven.height_dots, 14);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(gfx_image_get(seven, x, 2), 0) << "blank rows above the digit";
    for (int x = 1; x < 8; ++x) EXPECT_EQ(gfx_image_get(seven, x, 3), 13) << "0x7F on the first drawn row";
}

struct Placed {
    enum Kind { Small, Number, System } kind;
    int x;
    int y;
    std::string what;  // the character; for Number the index as one digit or two
};

struct DrawCase {
    const char* name;
    std::string text;
    GraphTextMode mode;
    std::vector<Placed> expected;
};

void expectDrawn(const DrawCase& c) {
    gfx_clear_all();
    drawGraphText(X0, Y0, c.text, 7, 0, c.mode, numberGlyphs, smallGlyphs13);
    Picture picture;
    for (const Placed& p : c.expected) {
        if (p.kind == Placed::Small) picture.small(p.x, p.y, p.what[0], 13);
        if (p.kind == Placed::Number) picture.number(p.x, p.y, std::stoi(p.what));
        if (p.kind == Placed::System) picture.system(p.x, p.y, p.what, 7);
    }
    EXPECT_EQ(picture.differences(), "") << c.name;
}

TEST_F(GraphText, PlacesEachCharacterFromTheRightFont) {
    using P = Placed;
    const int up = Y0;
    const int down = Y0 + 8;
    const DrawCase cases[] = {
        {"superscript in the upper half",
         "m^2^",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "m"}, {P::Small, 108, up, "2"}}},
        {"subscript in the lower half",
         "H_2_O",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "H"}, {P::Small, 108, down, "2"}, {P::System, 116, up, "O"}}},
        {"unclosed superscript runs to the end",
         "x^2y",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "x"}, {P::Small, 108, up, "2"}, {P::Small, 116, up, "y"}}},
        {"two-byte character inside a superscript",
         "a^漢b",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "a"}, {P::System, 108, up, "漢"}, {P::Small, 124, up, "b"}}},
        {"two-byte character inside a subscript",
         "_漢_",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "漢"}}},
        {"a marker switches the other section off",
         "^a_b^c",
         GraphTextMode::Horizontal,
         {{P::Small, 100, up, "a"}, {P::Small, 108, down, "b"}, {P::Small, 116, up, "c"}}},
        {"trail byte 0x5E is no marker",
         "タ^2^",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "タ"}, {P::Small, 116, up, "2"}}},
        {"narrow characters and katakana move 8 dots",
         "ｱ]`~B",
         GraphTextMode::Horizontal,
         {{P::System, 100, up, "ｱ"},
          {P::System, 108, up, "]"},
          {P::System, 116, up, "`"},
          {P::System, 124, up, "~"},
          {P::System, 132, up, "B"}}},
        {"decade factor in number mode",
         "/10^3",
         GraphTextMode::Numbers,
         {{P::Number, 100, up, "2"},
          {P::Number, 108, up, "4"},
          {P::Number, 116, up, "3"},
          {P::Small, 124, up, "3"}}},
        {"negative decimal in number mode",
         "-2.5",
         GraphTextMode::Numbers,
         {{P::Number, 100, up, "0"},
          {P::Number, 108, up, "5"},
          {P::Number, 116, up, "1"},
          {P::Number, 124, up, "8"}}},
        {"no number glyph: the system font",
         "1E+07",
         GraphTextMode::Numbers,
         {{P::Number, 100, up, "4"},
          {P::System, 108, up, "E"},
          {P::System, 116, up, "+"},
          {P::Number, 124, up, "3"},
          {P::Number, 132, up, "10"}}},
        {"no small glyph: the system font",
         "^a{|}~z^",
         GraphTextMode::Horizontal,
         {{P::Small, 100, up, "a"},
          {P::System, 108, up, "{"},
          {P::System, 116, up, "|"},
          {P::System, 124, up, "}"},
          {P::System, 132, up, "~"},
          {P::Small, 140, up, "z"}}},
        {"stacking moves 16 dots whatever the width",
         "A漢ｱB",
         GraphTextMode::Stacked,
         {{P::System, 100, 50, "A"},
          {P::System, 100, 66, "漢"},
          {P::System, 100, 82, "ｱ"},
          {P::System, 100, 98, "B"}}},
        {"markers do not move the stacking pen",
         "m^2^_3_",
         GraphTextMode::Stacked,
         {{P::System, 100, 50, "m"}, {P::Small, 100, 66, "2"}, {P::Small, 100, 90, "3"}}},
    };
    const std::string ta = "タ";
    ASSERT_EQ(ta[1], '^') << "the fixture needs a character whose trail byte is 0x5E";
    for (const DrawCase& c : cases) expectDrawn(c);
}

TEST_F(GraphText, GlyphBoxesReplaceWhileTheSystemFontIsOred) {
    gfx_line(X0, Y0, X0 + 31, Y0 + 15, 2, LineKind::FilledBox);
    drawGraphText(X0, Y0, "m^2^", 7, 0, GraphTextMode::Horizontal, numberGlyphs, smallGlyphs14);
    Picture picture;
    picture.fill(X0, Y0, 32, 16, 2);
    picture.system(X0, Y0, "m", 7);
    picture.small(X0 + 8, Y0, '2', 14);
    EXPECT_EQ(picture.differences(), "");
}

TEST_F(GraphText, BackgroundFillsTheUnsetDotsOfAGlyphBox) {
    drawGraphText(X0, Y0, "^7^.", 7, 4, GraphTextMode::Numbers, numberGlyphs, smallGlyphs13);
    Picture expected;
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const bool ink = SMALL_FONT['7' - 32][static_cast<size_t>(r)] & (0x80 >> c);
            expected.fill(X0 + c, Y0 + r, 1, 1, ink ? 13 : 4);
        }
    }
    for (int r = 0; r < 14; ++r) {
        for (int c = 0; c < 8; ++c) {
            const bool ink = r >= 3 && (NUMBER_FONT[1][static_cast<size_t>(r - 3)] & (0x80 >> c));
            expected.fill(X0 + 8 + c, Y0 + r, 1, 1, ink ? 13 : 4);
        }
    }
    EXPECT_EQ(expected.differences(), "");
}

TEST_F(GraphText, BoldIsASecondCopyOneDotToTheRight) {
    drawGraphTextBold(X0, Y0, "Ab", 13, 0, GraphTextMode::Horizontal, numberGlyphs, smallGlyphs13, true);
    Picture picture;
    picture.system(X0, Y0, "A", 13);
    picture.system(X0 + 8, Y0, "b", 13);
    picture.system(X0 + 1, Y0, "A", 13);
    picture.system(X0 + 9, Y0, "b", 13);
    EXPECT_EQ(picture.differences(), "");

    gfx_clear_all();
    drawGraphTextBold(X0, Y0, "Ab", 13, 0, GraphTextMode::Horizontal, numberGlyphs, smallGlyphs13, false);
    Picture plain;
    plain.system(X0, Y0, "A", 13);
    plain.system(X0 + 8, Y0, "b", 13);
    EXPECT_EQ(plain.differences(), "");

    struct Case {
        int16_t mask;
        BoldText which;
        bool bold;
    };
    const Case cases[] = {{15, BoldText::Title, true},     {15, BoldText::DataNames, true},
                          {6, BoldText::Title, false},     {6, BoldText::AxisNames, true},
                          {6, BoldText::Comments, true},   {6, BoldText::DataNames, false},
                          {0, BoldText::AxisNames, false}, {8, BoldText::DataNames, true}};
    for (const Case& c : cases)
        EXPECT_EQ(isBold(c.mask, c.which), c.bold) << c.mask << " " << static_cast<int>(c.which);
}

TEST_F(GraphText, TablesNotYetBuiltFallBackToTheSystemFont) {
    const GlyphTable none;
    drawGraphText(X0, Y0, "^2^5", 7, 0, GraphTextMode::Numbers, none, none);
    Picture picture;
    picture.system(X0, Y0, "2", 7);
    picture.system(X0 + 8, Y0, "5", 7);
    EXPECT_EQ(picture.differences(), "");
}

}  // namespace
