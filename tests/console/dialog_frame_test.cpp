#include "console/dialog_frame.h"

#include <gtest/gtest.h>

namespace {

AppState distinctAttributes() {
    AppState state;
    for (int i = 0; i < 16; ++i) state.colourAttr[static_cast<size_t>(i)] = static_cast<int16_t>(100 + i);
    return state;
}

TEST(DialogColours, FigureFormatDialogHasItsOwnPairAndFirstRowColour) {
    const auto attr = distinctAttributes();
    const DialogColours figure = dialogColours(12, 54, attr);
    EXPECT_EQ(figure.face, 111);
    EXPECT_EQ(figure.shadow, 112);
    EXPECT_EQ(figure.first_row_clear, 109 + 8);
    for (const auto& [lines, width] : {std::pair{12, 53}, std::pair{11, 54}, std::pair{19, 76}}) {
        const DialogColours other = dialogColours(lines, width, attr);
        EXPECT_EQ(other.face, 109) << lines << "x" << width;
        EXPECT_EQ(other.shadow, 110);
        EXPECT_EQ(other.first_row_clear, 0);
    }
}

TEST(DialogFrame, FrameCharactersAreTwoByteCp932) {
    EXPECT_EQ(frame::HORIZONTAL, "\x84\x9f");
    EXPECT_EQ(frame::TOP_LEFT, "\x84\xa1");
    EXPECT_EQ(frame::HEAVY_CROSS, "\x84\xb4");
}

TEST(DialogFrame, RowsAreAsWideAsAsked) {
    EXPECT_EQ(frameRow(frame::TOP_LEFT, frame::HORIZONTAL, frame::TOP_RIGHT, 10), "┌───┐");
    EXPECT_EQ(frameRow(frame::TOP_LEFT, frame::HORIZONTAL, frame::TOP_RIGHT, 9), "┌── ┐");
    EXPECT_EQ(framedText(frame::VERTICAL, "Y1=[ ]", 12), "│Y1=[ ]  │");
    EXPECT_EQ(framedText(frame::VERTICAL, "Y1=[ ] 漢", 12), "│Y1=[ ]  │") << "a cut character is dropped";
    EXPECT_EQ(repeatText("─", 3), "───");
}

}  // namespace
