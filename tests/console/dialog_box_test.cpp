#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "console/dialog_frame.h"
#include "console_harness.h"
#include "document/model/app_state.h"

namespace {

using Screen = std::vector<std::pair<int, int>>;

Screen wholeScreen() {
    Screen screen;
    for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) {
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            screen.emplace_back(console_char_at(row, col), console_color_at(row, col));
        }
    }
    return screen;
}

void put(int row, int col, int colour, std::string_view text) {
    console_locate(row, col);
    console_color(colour);
    console_print(text);
}

// Lines 3 to 8 hold two-byte characters that straddle column 10 (the left
// edge of the dialog) and column 20/21 (its right edge) in several colours.
void fillScreen() {
    put(3, 1, 7, "12345678901234567890123456789012345678901234567890");
    put(4, 1, 2, "ABCDEFGH");
    put(4, 9, 6, "漢");
    put(4, 11, 3, "abcdefghi");
    put(4, 20, 5, "字");
    put(4, 22, 2, "XYZ");
    put(5, 1, 4, "一二三四五六七八九十一二");
    put(6, 1, 7, "A");
    put(6, 2, 1, "あいうえおかきくけこさし");
    put(7, 1, 6, "ｱｲｳｴｵ ﾊﾝｶｸ   ABC");
    put(7, 18, 3, "漢字ABC");
    put(8, 1, 7, "END");
}

void expectNoHalfCharacters() {
    for (int row = 1; row <= CONSOLE_MAX_LINES; ++row) {
        for (int col = 1; col <= CONSOLE_COLUMNS; ++col) {
            const int code = console_char_at(row, col);
            if (code > 255) {
                ASSERT_LT(col, CONSOLE_COLUMNS);
                EXPECT_EQ(console_char_at(row, col + 1), -code) << row << "," << col;
            } else if (code < 0) {
                ASSERT_GT(col, 1);
                EXPECT_EQ(console_char_at(row, col - 1), -code) << row << "," << col;
            }
        }
    }
}

constexpr int TOP = 4;
constexpr int LEFT = 10;
constexpr int LINES = 3;
constexpr int WIDTH = 10;
const DialogColours COLOURS{.face = 3, .shadow = 1, .first_row_clear = 0};

std::vector<std::string> smallDialog() {
    return {frameRow(frame::TOP_LEFT, frame::HORIZONTAL, frame::TOP_RIGHT, WIDTH),
            framedText(frame::VERTICAL, "項目", WIDTH),
            frameRow(frame::BOTTOM_LEFT, frame::HORIZONTAL, frame::BOTTOM_RIGHT, WIDTH)};
}

class DialogBox : public harness::ConsoleTest {};

TEST_F(DialogBox, OpeningSavesTheRegionAndDrawsFaceAndShadow) {
    fillScreen();
    const int leftHalf = console_char_at(4, 9);
    const int rightHalf = console_char_at(4, 20);
    SavedRegion saved(LINES, WIDTH);
    openDialogBoxColoured(TOP, LEFT, LINES, WIDTH, smallDialog(), saved, COLOURS);

    EXPECT_EQ(saved.at(0, 0).code, -leftHalf);
    EXPECT_EQ(saved.at(0, 0).colour, 6);
    EXPECT_EQ(saved.at(0, 1).code, 'a');
    EXPECT_EQ(saved.at(0, 10).code, rightHalf);
    EXPECT_EQ(saved.at(0, 10).colour, 5);
    EXPECT_EQ(saved.at(3, 0).code, 0xB8) << "ｸ";

    // The halves outside the region went with their characters.
    EXPECT_EQ(console_char_at(4, 9), ' ');
    EXPECT_EQ(console_color_at(4, 9), 6);
    EXPECT_EQ(console_char_at(4, 21), ' ');
    EXPECT_EQ(console_color_at(4, 21), 5);
    EXPECT_EQ(screenText(4, 1, 8), "ABCDEFGH");
    EXPECT_EQ(screenText(4, 22, 3), "XYZ");
    expectNoHalfCharacters();

    const std::vector<std::string> lines = smallDialog();
    for (int k = 0; k < LINES; ++k) {
        EXPECT_EQ(screenText(TOP + k, LEFT, WIDTH), lines[static_cast<size_t>(k)]) << "line " << k + 1;
        EXPECT_EQ(console_color_at(TOP + k, LEFT), 3 + 8);
        EXPECT_EQ(console_color_at(TOP + k, LEFT + WIDTH - 1), 3 + 8);
    }
    // No shadow beside the top line; a shadow column beside the others and a
    // shadow row under the dialog, offset one column to the right.
    EXPECT_EQ(console_char_at(TOP, LEFT + WIDTH), ' ');
    EXPECT_EQ(console_color_at(TOP, LEFT + WIDTH), 0);
    for (int row = TOP + 1; row < TOP + LINES; ++row) {
        EXPECT_EQ(console_char_at(row, LEFT + WIDTH), ' ');
        EXPECT_EQ(console_color_at(row, LEFT + WIDTH), 1 + 8);
    }
    EXPECT_EQ(console_color_at(TOP + LINES, LEFT), 0);
    EXPECT_EQ(screenText(TOP + LINES, LEFT + 1, WIDTH), std::string(WIDTH, ' '));
    for (int col = LEFT + 1; col <= LEFT + WIDTH; ++col) EXPECT_EQ(console_color_at(TOP + LINES, col), 1 + 8);
    EXPECT_EQ(screenText(TOP + LINES, 1, 9), "ｱｲｳｴｵ ﾊﾝｶ");
}

TEST_F(DialogBox, RestoringGivesBackTheScreenExactly) {
    fillScreen();
    const Screen before = wholeScreen();
    SavedRegion saved(LINES, WIDTH);
    openDialogBoxColoured(TOP, LEFT, LINES, WIDTH, smallDialog(), saved, COLOURS);
    ASSERT_NE(wholeScreen(), before);
    RestoreRegion(TOP, LEFT, saved);
    const Screen after = wholeScreen();
    for (size_t i = 0; i < before.size(); ++i) {
        const int row = static_cast<int>(i) / CONSOLE_COLUMNS + 1;
        const int col = static_cast<int>(i) % CONSOLE_COLUMNS + 1;
        EXPECT_EQ(after[i], before[i]) << "row " << row << " column " << col;
    }
}

TEST_F(DialogBox, DialogsInsideEachOtherRestoreInTurn) {
    fillScreen();
    const Screen before = wholeScreen();
    SavedRegion outer(LINES, WIDTH);
    openDialogBoxColoured(TOP, LEFT, LINES, WIDTH, smallDialog(), outer, COLOURS);
    const Screen withOuter = wholeScreen();
    SavedRegion inner(LINES, WIDTH);
    openDialogBoxColoured(TOP + 1, LEFT + 5, LINES, WIDTH, smallDialog(), inner, COLOURS);
    RestoreRegion(TOP + 1, LEFT + 5, inner);
    EXPECT_EQ(wholeScreen(), withOuter);
    RestoreRegion(TOP, LEFT, outer);
    EXPECT_EQ(wholeScreen(), before);
}

TEST_F(DialogBox, ColoursComeFromTheSchemeAndTheFigureFormatDialogIsSpecial) {
    app = AppState{};
    for (int i = 0; i < 16; ++i) app.colourAttr[static_cast<size_t>(i)] = static_cast<int16_t>(i % 8);
    std::vector<std::string> lines(12, std::string(54, ' '));
    SavedRegion saved(12, 54);
    OpenDialogBox(13, 3, 12, 54, lines, saved);
    EXPECT_EQ(console_color_at(13, 3), app.colour(ColourRole::WideDialogFace) + 8);
    EXPECT_EQ(console_color_at(14, 3 + 54), app.colour(ColourRole::WideDialogShadow) + 8);
    EXPECT_EQ(console_color_at(13, 3 + 54), app.colour(ColourRole::DialogFace) + 8)
        << "first row cleared in the dialog face";
    RestoreRegion(13, 3, saved);

    std::vector<std::string> other(11, std::string(28, ' '));
    SavedRegion otherSaved(11, 28);
    OpenDialogBox(12, 44, 11, 28, other, otherSaved);
    EXPECT_EQ(console_color_at(12, 44), app.colour(ColourRole::DialogFace) + 8);
    EXPECT_EQ(console_color_at(13, 44 + 28), app.colour(ColourRole::DialogShadow) + 8);
    EXPECT_EQ(console_color_at(12, 44 + 28), 0);
    app = AppState{};
}

}  // namespace
