#include <gtest/gtest.h>

#include <random>
#include <string>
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

// Which cells a change of the text screen touches: exactly those whose dots
// can differ, two-byte characters whole, and none when nothing is seen to
// change.
TEST_F(ComposeTest, ChangedCellsAreTheCellsWhoseDotsDiffer) {
    struct Case {
        const char* name;
        void (*before)();
        void (*change)();
        bool blink_before;
        bool blink_after;
        std::vector<CellSpan> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [] { print_at(3, 5, 7, "abc"); }, [] {}, true, true, {}},
        {"a blink turns the blinking colon of a clock",
         [] {
             print_at(25, 39, 6, "09");
             print_at(25, 41, 6 + COLOUR_BLINK, ":");
             print_at(25, 42, 6, "05");
         },
         [] {},
         true,
         false,
         {{25, 41, 41}}},
        {"a blink with nothing blinking",
         [] { print_at(3, 5, 7 + COLOUR_REVERSE, "abc"); },
         [] {},
         true,
         false,
         {}},
        {"a blink turns the cursor", [] { console_locate(4, 77, 1); }, [] {}, false, true, {{4, 77, 77}}},
        {"the cursor moves",
         [] { console_locate(3, 5, 1); },
         [] { console_locate(3, 9, 1); },
         true,
         true,
         {{3, 5, 5}, {3, 9, 9}}},
        {"a hidden cursor moves",
         [] { console_locate(3, 5, 0); },
         [] { console_locate(3, 9, 0); },
         true,
         true,
         {}},
        {"the cursor moves in its dark phase",
         [] { console_locate(3, 5, 1); },
         [] { console_locate(3, 9, 1); },
         false,
         false,
         {}},
        {"the cursor takes other scan lines",
         [] { console_locate(6, 1, 1, 0, 15); },
         [] { console_locate(6, 1, 1, 12, 15); },
         true,
         true,
         {{6, 1, 1}}},
        {"the cursor on the second half of a two-byte character",
         [] {
             print_at(7, 10, 7, "漢");
             console_locate(7, 11, 0);
         },
         [] { console_locate(7, 11, 1); },
         true,
         true,
         {{7, 10, 11}}},
        {"text over text",
         [] { print_at(2, 10, 7, "xy"); },
         [] { print_at(2, 10, 7, "AB"); },
         true,
         true,
         {{2, 10, 11}}},
        {"the same text again",
         [] { print_at(2, 10, 7, "xy"); },
         [] { print_at(2, 10, 7, "xy"); },
         true,
         true,
         {}},
        {"only a colour",
         [] { print_at(2, 10, 7, "xyz"); },
         [] { print_at(2, 11, 4, "y"); },
         true,
         true,
         {{2, 11, 11}}},
        {"half of a two-byte character overwritten",
         [] { print_at(8, 20, 7, "漢字"); },
         [] { print_at(8, 21, 7, "a"); },
         true,
         true,
         {{8, 20, 21}}},
        {"two rows",
         [] { print_at(9, 1, 7, "a"); },
         [] {
             print_at(12, 80, 7, "b");
             print_at(9, 1, 7, "c");
         },
         true,
         true,
         {{9, 1, 1}, {12, 80, 80}}},
    };
    for (const Case& c : cases) {
        console_clear(ClearKind::TextWindow);
        console_locate(1, 1, 0, 0, 15);
        c.before();
        const TextLayer before = text_layer_now(c.blink_before);
        c.change();
        const TextLayer after = text_layer_now(c.blink_after);
        EXPECT_EQ(changed_cells(before, after), c.expected) << c.name;
    }
}

// The text screen never leaves half of a two-byte character behind, but a
// picture composed from one that did still shows the half as it is: a cell
// that was the second half of a character is composed again with it.
TEST_F(ComposeTest, ChangedCellsTakeTheOldPartnerOfAChangedHalf) {
    TextLayer before = text_layer_now(true);
    before.cells[10] = TextCell{0x8A, 7, CellHalf::Lead};
    before.cells[11] = TextCell{0xBF, 7, CellHalf::Trail};
    TextLayer after = before;
    after.cells[10] = TextCell{'a', 7, CellHalf::Single};
    EXPECT_EQ(changed_cells(before, after), (std::vector<CellSpan>{{1, 11, 12}}));
    EXPECT_EQ(changed_cells(after, before), (std::vector<CellSpan>{{1, 11, 12}}));
}

// Composing only the changed cells into the old picture gives, dot for dot,
// the picture composed whole: random screens of every kind of character and
// colour over varied graphics, and random changes of text, cursor and blink.
TEST_F(ComposeTest, ComposingTheChangedCellsGivesTheWholePicture) {
    std::mt19937 random(1994);
    const std::vector<std::string> pieces = {"A", "z", "0", " ", "ﾃ", "ｽﾞ", "漢", "字か", "┌─", "Ⅱ", "a漢b"};
    for (int box = 0; box < 60; ++box) {
        const int x = static_cast<int>(random() % 600), y = static_cast<int>(random() % 380);
        gfx_line(x, y, x + static_cast<int>(random() % 40), y + static_cast<int>(random() % 20),
                 static_cast<int>(random() % 16), LineKind::FilledBox);
    }
    auto scribble = [&](int writes) {
        for (int i = 0; i < writes; ++i) {
            print_at(1 + static_cast<int>(random() % 25), 1 + static_cast<int>(random() % 76),
                     static_cast<int>(random() % 32), pieces[random() % pieces.size()]);
        }
        if (random() % 2 == 0) {
            const int first = static_cast<int>(random() % 16);
            console_locate(1 + static_cast<int>(random() % 25), 1 + static_cast<int>(random() % 80),
                           static_cast<int>(random() % 2), first,
                           first + static_cast<int>(random() % (16 - first)));
        }
    };
    std::vector<uint32_t> whole(pixels_.size());
    int rounds_with_changes = 0;
    for (int round = 0; round < 300; ++round) {
        console_clear(ClearKind::TextWindow);
        scribble(40);
        const bool blink_before = random() % 2 == 0;
        compose(blink_before);
        const TextLayer before = text_layer_now(blink_before);
        scribble(static_cast<int>(random() % 4));
        const bool blink_after = random() % 2 == 0;
        const std::vector<CellSpan> spans = changed_cells(before, text_layer_now(blink_after));
        rounds_with_changes += spans.empty() ? 0 : 1;
        for (const CellSpan& span : spans) {
            compose_cells(pixels_.data(), span, blink_after);
        }
        compose_picture(whole.data(), blink_after);
        int wrong = 0;
        for (size_t i = 0; i < whole.size(); ++i) {
            wrong += whole[i] != pixels_[i] ? 1 : 0;
        }
        ASSERT_EQ(wrong, 0) << "round " << round;
    }
    EXPECT_GT(rounds_with_changes, 200) << "the changes must mostly change something";
}

}  // namespace
