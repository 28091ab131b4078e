#include "console/edit_field.h"

#include <gtest/gtest.h>

#include "console/sjis_text.h"
#include "console_harness.h"
#include "support/keys.h"

namespace {

constexpr int ROW = 10;
constexpr int COL = 20;
constexpr int16_t COLOUR = 3;
constexpr int16_t INDICATOR_COLOUR = 7;

struct EditCase {
    const char* name;
    const char* text;
    int16_t width;
    int16_t insertMode;
    std::vector<Key> keys;
    const char* result;
    Key exitKey;
    int16_t finalMode;
};

class EditFieldCases : public harness::ConsoleTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditFieldCases, KeysEditTheFieldAndTheLastOneEndsIt) {
    const EditCase& c = GetParam();
    machine.keys.assign(c.keys.begin(), c.keys.end());
    console_locate(ROW, COL);
    Key exitKey;
    int16_t mode = c.insertMode;
    const std::string result = EditField(c.text, c.width, exitKey, 0, mode, COLOUR, INDICATOR_COLOUR);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(exitKey, c.exitKey);
    EXPECT_EQ(mode, c.finalMode);
    EXPECT_TRUE(machine.keys.empty()) << "the edit ended before its last key";
    EXPECT_EQ(screenText(ROW, COL, c.width), FitText(result, c.width)) << "shown after the edit";
}

constexpr int16_t INS_MODE = INSERT_MODE;
constexpr int16_t OVR = OVERWRITE_MODE;

INSTANTIATE_TEST_SUITE_P(
    Keys, EditFieldCases,
    ::testing::Values(
        EditCase{"EnterAtOnce", "ABC", 8, OVR, {ENTER}, "ABC", ENTER, OVR},
        EditCase{"TextCutToWidth", "ABCDEFGHIJ", 4, OVR, {ENTER}, "ABCD", ENTER, OVR},
        EditCase{"LeftAtColumnZeroLeaves", "ABC", 8, OVR, {LEFT}, "ABC", LEFT, OVR},
        EditCase{"RightAtLastColumnLeaves", "AB", 3, OVR, {RIGHT, RIGHT, RIGHT}, "AB", RIGHT, OVR},
        EditCase{"RightOverTwoByteLeavesAtWidth", "A漢", 3, OVR, {RIGHT, RIGHT}, "A漢", RIGHT, OVR},
        EditCase{"EveryLeavingKeyIsHandedBack",
                 "A",
                 4,
                 OVR,
                 {fkey(KeyNumber::F10)},
                 "A",
                 fkey(KeyNumber::F10),
                 OVR},
        EditCase{"EscapeKeepsTheEdit", "A", 4, OVR, {"x", "\x1b"}, "x", "\x1b", OVR},
        EditCase{"OverwriteReplaces", "ABC", 8, OVR, {"x", "y", ENTER}, "xyC", ENTER, OVR},
        EditCase{"InsertPushesRight", "ABC", 8, INS_MODE, {"x", "y", ENTER}, "xyABC", ENTER, INS_MODE},
        EditCase{"InsertAtLastColumnLosesTheEnd",
                 "ABCD",
                 4,
                 INS_MODE,
                 {END, "x", "y", ENTER},
                 "ABCy",
                 ENTER,
                 INS_MODE},
        EditCase{"InsertPushesCharactersPastTheEnd",
                 "ABCD",
                 4,
                 INS_MODE,
                 {"x", "y", ENTER},
                 "xyAB",
                 ENTER,
                 INS_MODE},
        EditCase{"TwoByteIntoLastColumnLeavesASpace",
                 "AB",
                 4,
                 OVR,
                 {RIGHT, RIGHT, RIGHT, "漢", ENTER},
                 "AB",
                 ENTER,
                 OVR},
        EditCase{"TypingStopsAtLastColumn", "", 3, OVR, {"a", "b", "c", "d", ENTER}, "abd", ENTER, OVR},
        EditCase{"BackSpaceAtColumnZeroDeletesNothing", "ABC", 8, OVR, {BS, ENTER}, "ABC", ENTER, OVR},
        EditCase{"BackSpaceDeletesBefore", "ABC", 8, OVR, {END, BS, BS, "x", ENTER}, "Ax", ENTER, OVR},
        EditCase{"DeleteTakesTheCurrent", "ABC", 8, OVR, {RIGHT, DEL, ENTER}, "AC", ENTER, OVR},
        EditCase{
            "DeletePastTheTextDeletesASpace", "A B", 8, OVR, {END, DEL, HOME, DEL, ENTER}, " B", ENTER, OVR},
        EditCase{"HomeGoesToColumnZero", "ABC", 8, OVR, {END, HOME, "x", ENTER}, "xBC", ENTER, OVR},
        EditCase{"EndGoesAfterTheText", "AB", 8, OVR, {END, "x", ENTER}, "ABx", ENTER, OVR},
        EditCase{"EndStopsAtLastColumn", "ABCD", 4, OVR, {END, "x", ENTER}, "ABCx", ENTER, OVR},
        EditCase{"InsToggles", "AB", 8, OVR, {INS, "x", INS, "y", ENTER}, "xyB", ENTER, OVR},
        EditCase{"InsTogglesInAOneColumnField", "A", 1, OVR, {INS, ENTER}, "A", ENTER, INS_MODE},
        EditCase{"ControlKeysAreIgnored",
                 "AB",
                 8,
                 OVR,
                 {"\x01", fkey(KeyNumber(58)), "\n", "x", ENTER},
                 "xB",
                 ENTER,
                 OVR},
        // Mixed one- and two-byte text.
        EditCase{"OverwriteTwoByteByOneByte", "A漢B", 6, OVR, {RIGHT, "x", ENTER}, "AxB", ENTER, OVR},
        EditCase{"OverwriteOneByteByTwoByte", "ABCD", 6, OVR, {RIGHT, "漢", "x", ENTER}, "A漢xD", ENTER, OVR},
        EditCase{"InsertAfterTwoByte",
                 "A漢B",
                 6,
                 INS_MODE,
                 {RIGHT, RIGHT, "字", ENTER},
                 "A漢字B",
                 ENTER,
                 INS_MODE},
        EditCase{"InsertPushesTwoBytePastTheEnd", "AB漢", 4, INS_MODE, {"x", ENTER}, "xAB", ENTER, INS_MODE},
        EditCase{"DeleteTwoByte", "A漢B", 6, OVR, {RIGHT, DEL, ENTER}, "AB", ENTER, OVR},
        EditCase{"BackSpaceOverTwoByte", "A漢B", 6, OVR, {END, BS, BS, ENTER}, "A", ENTER, OVR},
        EditCase{"LeftSkipsSecondHalf", "A漢B", 6, OVR, {END, LEFT, LEFT, "x", ENTER}, "AxB", ENTER, OVR},
        EditCase{"LeftAcrossTwoByteToColumnZero", "漢B", 6, OVR, {RIGHT, LEFT, "x", ENTER}, "xB", ENTER, OVR},
        EditCase{"EndOnSecondHalfStepsLeft", "AB漢", 4, OVR, {END, "x", ENTER}, "ABx", ENTER, OVR},
        EditCase{"HalfWidthKanaIsOneColumn", "", 4, OVR, {"ｱ", "ｲ", ENTER}, "ｱｲ", ENTER, OVR},
        // A two-byte character typed one column before the end fills the field;
        // the cursor must not be left on its second half, where the next key
        // would split it.
        EditCase{"CursorNeverRestsOnSecondHalf",
                 "ABCDEF",
                 8,
                 OVR,
                 {END, "漢", "x", ENTER},
                 "ABCDEFx",
                 ENTER,
                 OVR}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

class EditFieldScreen : public harness::ConsoleTest {
protected:
    std::string edit(std::string_view text, int16_t width, int16_t& mode, int16_t fepOn = 0) {
        console_locate(ROW, COL);
        return EditField(text, width, exitKey, fepOn, mode, COLOUR, INDICATOR_COLOUR);
    }
    Key exitKey;
};

TEST_F(EditFieldScreen, FieldIsShownReversedWhileEditedAndPlainAfter) {
    type({ENTER});
    int16_t mode = OVERWRITE_MODE;
    EXPECT_EQ(edit("ABC", 8, mode), "ABC");
    EXPECT_EQ(exitKey, std::string(1, '\r'));
    ASSERT_EQ(machine.waits.size(), 1u);
    const harness::Snapshot& during = machine.waits[0];
    EXPECT_EQ(during.line.substr(COL - 1, 8), "ABC     ");
    for (int c = COL; c < COL + 8; ++c) EXPECT_EQ(console_color_at(ROW, c), COLOUR) << "column " << c;
    EXPECT_EQ(during.colourAtCursor, COLOUR + 8);
    EXPECT_EQ(during.cursor.row, ROW);
    EXPECT_EQ(during.cursor.col, COL);
    EXPECT_TRUE(during.cursor.visible);
    EXPECT_EQ(during.cursor.first_line, 0) << "overwrite shows a full block";
    EXPECT_EQ(during.cursor.last_line, 15);
    EXPECT_EQ(during.indicator, "<上書> ");
    EXPECT_EQ(console_color_at(1, 74), INDICATOR_COLOUR);
    // Afterwards: indicator cleared, cursor hidden at the field, indicator colour selected.
    EXPECT_EQ(screenText(1, 74, 7), "       ");
    const CursorState after = console_cursor();
    EXPECT_EQ(after.row, ROW);
    EXPECT_EQ(after.col, COL);
    EXPECT_FALSE(after.visible);
    EXPECT_EQ(console_current_color(), INDICATOR_COLOUR);
}

TEST_F(EditFieldScreen, InsertModeShowsItsIndicatorAndAnUnderlineCursor) {
    type({RIGHT, INS, "x", ENTER});
    int16_t mode = INSERT_MODE;
    EXPECT_EQ(edit("AB", 4, mode), "Ax");
    ASSERT_EQ(machine.waits.size(), 4u);
    EXPECT_EQ(machine.waits[0].indicator, "<挿入> ");
    EXPECT_EQ(machine.waits[0].cursor.first_line, 13);
    EXPECT_EQ(machine.waits[0].cursor.last_line, 15);
    EXPECT_EQ(machine.waits[1].cursor.col, COL + 1);
    EXPECT_EQ(machine.waits[2].indicator, "<上書> ");
    EXPECT_EQ(machine.waits[2].cursor.first_line, 0);
    // After INS the field is still redrawn in the edit colour.
    EXPECT_EQ(machine.waits[3].line.substr(COL - 1, 4), "Ax  ");
    EXPECT_EQ(machine.waits[3].colourAtCursor, COLOUR + 8);
}

TEST_F(EditFieldScreen, ReversedColourOfAReverseFieldIsPlain) {
    type({ENTER});
    int16_t mode = OVERWRITE_MODE;
    console_locate(ROW, COL);
    EditField("A", 3, exitKey, 0, mode, 13, INDICATOR_COLOUR);
    EXPECT_EQ(machine.waits.at(0).colourAtCursor, 5);
    EXPECT_EQ(console_color_at(ROW, COL), 13);
}

TEST_F(EditFieldScreen, OneColumnFieldShowsNoIndicatorButClearsItsPlace) {
    console_locate(1, 74);
    console_print("ABCDEFG");
    type({INS, ENTER});
    int16_t mode = OVERWRITE_MODE;
    edit("A", 1, mode);
    EXPECT_EQ(machine.waits.at(0).indicator, "ABCDEFG");
    EXPECT_EQ(machine.waits.at(1).indicator, "ABCDEFG");
    EXPECT_EQ(screenText(1, 74, 7), "       ");
}

TEST_F(EditFieldScreen, InputMethodIsOnOnlyWhileAFieldThatWantsItIsEdited) {
    type({ENTER});
    int16_t mode = OVERWRITE_MODE;
    edit("A", 4, mode, -1);
    ASSERT_FALSE(machine.fepSwitches.empty());
    EXPECT_TRUE(machine.fepSwitches.front());
    EXPECT_FALSE(machine.fepSwitches.back());
    EXPECT_FALSE(fep_is_on());

    machine.fepSwitches.clear();
    type({ENTER});
    edit("A", 4, mode, 0);
    for (const bool on : machine.fepSwitches) EXPECT_FALSE(on);
    EXPECT_FALSE(fep_is_on());
}

TEST_F(EditFieldScreen, TwoByteCharacterKeepsBothColumnsOnScreen) {
    type({"漢", "字", ENTER});
    int16_t mode = INSERT_MODE;
    EXPECT_EQ(edit("AB", 6, mode), "漢字AB");
    ASSERT_EQ(machine.waits.size(), 3u);
    EXPECT_EQ(machine.waits[1].cursor.col, COL + 2);
    EXPECT_EQ(machine.waits[2].cursor.col, COL + 4);
    EXPECT_EQ(console_char_at(ROW, COL + 2), 0x8E9A);
    EXPECT_EQ(console_char_at(ROW, COL + 3), -0x8E9A);
}

}  // namespace
