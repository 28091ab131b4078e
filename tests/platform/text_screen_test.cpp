#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"

namespace {

class TextScreen : public ::testing::Test {
protected:
    void SetUp() override { text_screen_reset(); }
    void TearDown() override {
        expect_no_orphan_halves();
        text_screen_reset();
    }

    // Bytes of columns first to last of a row, as the screen holds them.
    static std::string row_text(int row, int first = 1, int last = CONSOLE_COLUMNS) {
        std::string text;
        for (int col = first; col <= last; ++col) text += static_cast<char>(console_cell(row, col).byte);
        return text;
    }

    // Every lead cell is followed by a trail cell and every trail preceded by
    // a lead, on every line of the screen.
    static void expect_no_orphan_halves() {
        for (int row = 1; row <= console_lines(); ++row) {
            for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
                CellHalf half = console_cell(row, col).half;
                if (half == CellHalf::Lead) {
                    EXPECT_EQ(console_cell(row, col + 1).half, CellHalf::Trail) << row << "," << col;
                    EXPECT_LT(col, CONSOLE_COLUMNS);
                }
                if (half == CellHalf::Trail) {
                    EXPECT_EQ(console_cell(row, col - 1).half, CellHalf::Lead) << row << "," << col;
                    EXPECT_GT(col, 1);
                }
            }
        }
    }

    // Writes a distinct marker at the start of every line.
    static void mark_lines() {
        for (int row = 1; row <= console_lines(); ++row) {
            console_locate(row, 1);
            console_print("L" + std::to_string(row));
        }
    }
};

TEST_F(TextScreen, PrintsAtTheCursorInTheCurrentColour) {
    console_locate(3, 5);
    console_color(4 + 8);
    console_print("AB");
    EXPECT_EQ(console_char_at(3, 5), 'A');
    EXPECT_EQ(console_char_at(3, 6), 'B');
    EXPECT_EQ(console_color_at(3, 6), 12);
    EXPECT_EQ(console_color_at(3, 7), 7);
    EXPECT_EQ(console_cursor_row(), 3);
    EXPECT_EQ(console_cursor_col(), 7);
    console_color(16 + 8 + 3);
    console_print("C", true);
    EXPECT_EQ(console_color_at(3, 7), 27);
    EXPECT_EQ(console_cursor_row(), 4);
    EXPECT_EQ(console_cursor_col(), 1);
}

TEST_F(TextScreen, TwoByteCharacterReadsBackAsItsCodeThenItsNegative) {
    console_locate(2, 10);
    console_color(6);
    console_print("ヴⅡ");
    EXPECT_EQ(console_char_at(2, 10), 0x8394);
    EXPECT_EQ(console_char_at(2, 11), -0x8394);
    EXPECT_EQ(console_char_at(2, 12), 0x8755);
    EXPECT_EQ(console_char_at(2, 13), -0x8755);
    EXPECT_EQ(console_color_at(2, 11), 6);
    EXPECT_EQ(console_cell(2, 10).half, CellHalf::Lead);
    EXPECT_EQ(console_cell(2, 11).half, CellHalf::Trail);
    EXPECT_EQ(console_cursor_col(), 14);
}

struct Overwrite {
    const char* name;
    int col;
    const char* text;
    const char* expected;  // columns 9 to 14 afterwards
    int blanked;           // a column that lost its other half, or 0
};

TEST_F(TextScreen, OverwritingEitherHalfBlanksTheOtherInItsOwnColour) {
    const Overwrite cases[] = {
        {"one byte over the first half", 10, "a", " a 字 ", 11},
        {"one byte over the second half", 11, "a", "  a字 ", 10},
        {"two-byte character shifted by one", 11, "あ", "  あ  ", 13},
        {"two-byte character in the same place", 10, "あ", " あ字 ", 0},
        {"two bytes over two characters", 11, "ab", "  ab  ", 10},
    };
    for (const Overwrite& c : cases) {
        SCOPED_TRACE(c.name);
        text_screen_reset();
        console_locate(1, 10);
        console_color(2);
        console_print("漢字");
        console_locate(1, c.col);
        console_color(5);
        console_print(c.text);
        EXPECT_EQ(row_text(1, 9, 14), c.expected);
        expect_no_orphan_halves();
        // A blanked neighbour keeps the colour it had.
        if (c.blanked != 0) {
            EXPECT_EQ(console_cell(1, c.blanked).half, CellHalf::Single);
            EXPECT_EQ(console_color_at(1, c.blanked), 2);
        }
    }
}

TEST_F(TextScreen, LoneLeadByteAtTheEndShowsAsASpace) {
    console_locate(4, 1);
    console_print("x\x88");
    EXPECT_EQ(row_text(4, 1, 3), "x  ");
    EXPECT_EQ(console_cell(4, 2).half, CellHalf::Single);
    EXPECT_EQ(console_cursor_col(), 3);
}

TEST_F(TextScreen, FullLastLineWaitsAtTheLineEndWithoutScrolling) {
    mark_lines();
    console_locate(25, 1);
    console_print(std::string(80, 'x'));
    EXPECT_EQ(console_cursor_row(), 25);
    EXPECT_EQ(console_cursor_col(), 80);
    EXPECT_EQ(row_text(1, 1, 2), "L1");
    EXPECT_EQ(row_text(25), std::string(80, 'x'));
    // The next character wraps, and only then does the screen scroll.
    console_print("y");
    EXPECT_EQ(row_text(1, 1, 2), "L2");
    EXPECT_EQ(row_text(24), std::string(80, 'x'));
    EXPECT_EQ(row_text(25, 1, 2), "y ");
    EXPECT_EQ(console_cursor_col(), 2);
}

TEST_F(TextScreen, LineEndAfterAFullLineMovesOneLine) {
    console_locate(5, 1);
    console_print(std::string(80, 'x'), true);
    EXPECT_EQ(console_cursor_row(), 6);
    EXPECT_EQ(console_cursor_col(), 1);
    console_print("z");
    EXPECT_EQ(console_char_at(6, 1), 'z');
    EXPECT_EQ(console_char_at(7, 1), ' ');
}

TEST_F(TextScreen, SwitchingTheCursorInPlaceKeepsAWrapThatIsDue) {
    console_locate(5, 1);
    console_print(std::string(80, 'x'));
    console_locate(KEEP, KEEP, 0);
    console_print("y");
    EXPECT_EQ(console_char_at(5, 80), 'x');
    EXPECT_EQ(console_char_at(6, 1), 'y');

    // A position given anew, even the same column, starts there instead.
    console_locate(8, 1);
    console_print(std::string(80, 'x'));
    console_locate(KEEP, 80);
    console_print("z");
    EXPECT_EQ(console_char_at(8, 80), 'z');
    EXPECT_EQ(console_char_at(9, 1), ' ');
}

TEST_F(TextScreen, TwoByteCharacterNeverSplitsAcrossTheLineEnd) {
    console_locate(5, 79);
    console_print("a漢b");
    EXPECT_EQ(row_text(5, 79, 80), "a ");
    EXPECT_EQ(console_cell(5, 80).half, CellHalf::Single);
    EXPECT_EQ(console_char_at(6, 1), 0x8ABF);
    EXPECT_EQ(console_char_at(6, 2), -0x8ABF);
    EXPECT_EQ(console_char_at(6, 3), 'b');

    // One that ends in column 80 fits, and the cursor waits there.
    console_locate(8, 79);
    console_print("字");
    EXPECT_EQ(console_char_at(8, 79), 0x8E9A);
    EXPECT_EQ(console_cursor_row(), 8);
    EXPECT_EQ(console_cursor_col(), 80);
    console_print("c");
    EXPECT_EQ(console_char_at(9, 1), 'c');
}

TEST_F(TextScreen, TwoByteCharacterOverAHalfAtColumn80) {
    // A character cut by the wrap must not leave its neighbour's half behind.
    console_locate(3, 79);
    console_print("漢");
    console_locate(3, 80);
    console_print("字");
    EXPECT_EQ(row_text(3, 79, 80), "  ");
    EXPECT_EQ(console_char_at(4, 1), 0x8E9A);
}

TEST_F(TextScreen, ScrollingStaysInsideTheTextWindow) {
    mark_lines();
    console_text_window(5, 10);
    EXPECT_EQ(console_cursor_row(), 5);
    EXPECT_EQ(console_cursor_col(), 1);
    console_locate(10, 1);
    console_color(3);
    console_print("new", true);
    for (int row = 1; row <= 25; ++row) {
        SCOPED_TRACE(row);
        std::string expected = "L" + std::to_string(row);
        if (row >= 5 && row <= 8) expected = "L" + std::to_string(row + 1);
        if (row == 9) expected = "new";
        if (row == 10) expected = std::string(3, ' ');
        EXPECT_EQ(row_text(row, 1, static_cast<int>(expected.size())), expected);
    }
    EXPECT_EQ(console_color_at(10, 1), 7);
    EXPECT_EQ(console_cursor_row(), 10);
    EXPECT_EQ(console_cursor_col(), 1);
}

TEST_F(TextScreen, WrappingAtTheWindowBottomScrollsOnlyTheWindow) {
    mark_lines();
    console_text_window(20, 22);
    console_locate(22, 75);
    console_print("abcdefgh");
    EXPECT_EQ(row_text(21, 75, 80), "abcdef");
    EXPECT_EQ(row_text(22, 1, 3), "gh ");
    EXPECT_EQ(row_text(20, 1, 3), "L21");
    EXPECT_EQ(row_text(19, 1, 3), "L19");
    EXPECT_EQ(row_text(23, 1, 3), "L23");
}

TEST_F(TextScreen, ClearingTheWindowLeavesOtherLines) {
    mark_lines();
    console_locate(3, 1);
    console_color(8 + 2);
    console_print("coloured");
    console_text_window(3, 4);
    console_locate(4, 30);
    console_clear(ClearKind::TextWindow);
    EXPECT_EQ(row_text(3), std::string(80, ' '));
    EXPECT_EQ(row_text(4), std::string(80, ' '));
    EXPECT_EQ(console_color_at(3, 1), 7);
    EXPECT_EQ(row_text(2, 1, 2), "L2");
    EXPECT_EQ(row_text(5, 1, 2), "L5");
    EXPECT_EQ(console_cursor_row(), 3);
    EXPECT_EQ(console_cursor_col(), 1);

    console_text_window(-1, -1);
    EXPECT_EQ(console_window_top(), 1);
    EXPECT_EQ(console_window_bottom(), 25);
    console_clear(ClearKind::TextWindow);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(row_text(row), std::string(80, ' '));
}

TEST_F(TextScreen, ClearingTextAndGraphicsClearsBoth) {
    gfx_reset();
    gfx_pset(320, 200, 5);
    mark_lines();
    console_text_window(2, 3);
    console_clear(ClearKind::TextAndGraphics);
    EXPECT_EQ(gfx_point(320, 200), 0);
    EXPECT_EQ(row_text(2, 1, 2), "  ");
    EXPECT_EQ(row_text(4, 1, 2), "L4");
    gfx_reset();
}

TEST_F(TextScreen, ClearingTextLeavesTheGraphics) {
    gfx_reset();
    gfx_pset(10, 10, 3);
    console_clear(ClearKind::TextWindow);
    EXPECT_EQ(gfx_point(10, 10), 3);
    gfx_reset();
}

TEST_F(TextScreen, TwentyLineLayout) {
    mark_lines();
    console_text_window(3, 5);
    console_locate(KEEP, KEEP, 1);
    console_width(80, 20);
    EXPECT_EQ(console_lines(), 20);
    EXPECT_EQ(console_line_height_dots(), 20);
    EXPECT_EQ(console_window_top(), 1);
    EXPECT_EQ(console_window_bottom(), 20);
    EXPECT_EQ(console_cursor_row(), 1);
    EXPECT_EQ(console_cursor_col(), 1);
    EXPECT_TRUE(console_cursor().visible);
    EXPECT_EQ(row_text(1), std::string(80, ' '));

    console_locate(25, 1);
    EXPECT_EQ(console_cursor_row(), 20);
    console_print("last", true);
    EXPECT_EQ(row_text(19, 1, 4), "last");
    EXPECT_EQ(console_cursor_row(), 20);
    // Below the layout reads as blank.
    EXPECT_EQ(console_char_at(21, 1), ' ');

    console_width(80, 25);
    EXPECT_EQ(console_lines(), 25);
    EXPECT_EQ(console_line_height_dots(), 16);
    EXPECT_EQ(console_window_bottom(), 25);
    EXPECT_EQ(row_text(19), std::string(80, ' '));
}

TEST_F(TextScreen, LocateClampsAndKeepsOmittedValues) {
    console_locate(7, 9, 1, 12, 15);
    CursorState cursor = console_cursor();
    EXPECT_EQ(cursor.row, 7);
    EXPECT_EQ(cursor.col, 9);
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.first_line, 12);
    EXPECT_EQ(cursor.last_line, 15);

    console_locate(KEEP, 40);
    cursor = console_cursor();
    EXPECT_EQ(cursor.row, 7);
    EXPECT_EQ(cursor.col, 40);
    EXPECT_TRUE(cursor.visible);
    EXPECT_EQ(cursor.first_line, 12);

    console_locate(0, 200, 0, -3, 99);
    cursor = console_cursor();
    EXPECT_EQ(cursor.row, 1);
    EXPECT_EQ(cursor.col, 80);
    EXPECT_FALSE(cursor.visible);
    EXPECT_EQ(cursor.first_line, 0);
    EXPECT_EQ(cursor.last_line, 15);

    console_locate(30, -5);
    EXPECT_EQ(console_cursor_row(), 25);
    EXPECT_EQ(console_cursor_col(), 1);
}

TEST_F(TextScreen, GenerationCountsEveryChangeOfThePicture) {
    uint64_t seen = console_generation();
    auto changed = [&seen] {
        uint64_t now = console_generation();
        bool moved = now != seen;
        seen = now;
        return moved;
    };
    console_print("a");
    EXPECT_TRUE(changed());
    console_locate(KEEP, KEEP, 1);
    EXPECT_TRUE(changed());
    console_text_window(2, 3);
    EXPECT_TRUE(changed());
    console_clear(ClearKind::TextWindow);
    EXPECT_TRUE(changed());
    console_width(80, 20);
    EXPECT_TRUE(changed());
    text_screen_reset();
    EXPECT_TRUE(changed());
}

TEST_F(TextScreen, ResetRestoresPowerOnState) {
    console_width(80, 20);
    console_color(5);
    console_print("junk");
    console_text_window(2, 4);
    console_locate(3, 3, 1, 4, 5);
    text_screen_reset();
    EXPECT_EQ(console_lines(), 25);
    EXPECT_EQ(console_current_color(), 7);
    EXPECT_EQ(console_window_top(), 1);
    EXPECT_EQ(console_window_bottom(), 25);
    CursorState cursor = console_cursor();
    EXPECT_EQ(cursor.row, 1);
    EXPECT_EQ(cursor.col, 1);
    EXPECT_FALSE(cursor.visible);
    EXPECT_EQ(cursor.first_line, 0);
    EXPECT_EQ(cursor.last_line, 15);
    EXPECT_EQ(row_text(1), std::string(80, ' '));
}

}  // namespace
