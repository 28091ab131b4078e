#include "console/edit_field.h"

#include <gtest/gtest.h>

#include "console/edit_field_keys.h"
#include "console_harness.h"
#include "document/model/app_state.h"
#include "support/keys.h"

namespace {

class EditFileNameTest : public harness::ConsoleTest {
protected:
    void SetUp() override {
        harness::ConsoleTest::SetUp();
        app.colour(ColourRole::TitleLine) = 7;
        app.colour(ColourRole::Message) = 6;
    }
    void editAt(int column, int row) { EditFileName(column, row, 3, exitKey); }
    Key exitKey;
};

TEST_F(EditFileNameTest, NameIsUpperCasedPaddedAndGivenTheExtension) {
    app.fileName = "NEW_FILE.QD3";
    // Overwrite is the starting mode: "data" replaces the first four letters.
    type({"d", "a", "t", "a", DEL, DEL, DEL, DEL, ENTER});
    editAt(30, 1);
    EXPECT_EQ(app.fileName.str(), "DATA    .QD3");
    EXPECT_EQ(exitKey, ENTER);
    EXPECT_EQ(screenText(1, 30, 12), "DATA    .QD3");
    EXPECT_EQ(console_color_at(1, 30), 3);
    EXPECT_EQ(console_color_at(1, 41), 3);
    EXPECT_EQ(machine.waits.at(0).cursor.col, 30);
    EXPECT_EQ(machine.waits.at(0).line.substr(29, 8), "NEW_FILE") << "only the base name is edited";
}

TEST_F(EditFileNameTest, TwoByteNamesKeepTheirBytes) {
    app.fileName = "X       .QD3";
    // ヘ ends in the byte of "w", 表 in that of "\".
    type({"ヘ", "表", "a", ENTER});
    editAt(20, 17);
    EXPECT_EQ(app.fileName.str(), "ヘ表A   .QD3");
}

TEST_F(EditFileNameTest, EmptyNameBeepsTwiceAndIsEditedAgain) {
    app.fileName = "AB      .QD3";
    type({DEL, DEL, ENTER, "z", ENTER});
    editAt(30, 1);
    EXPECT_EQ(machine.beeps, 2);
    EXPECT_EQ(app.fileName.str(), "Z       .QD3");
}

TEST_F(EditFileNameTest, ForbiddenCharacterShowsTheErrorAndTheNameCanBeCorrected) {
    app.fileName = "AB      .QD3";
    // The second edit starts from the refused name with the mode the user left.
    type({END, ".", "t", "x", "t", ENTER, INS, RIGHT, RIGHT, DEL, "_", ENTER});
    editAt(30, 1);
    ASSERT_FALSE(machine.sleeps.empty());
    const std::string& shown = machine.sleeps[0].line;
    EXPECT_NE(shown.find(fileNameErrorText()), std::string::npos);
    EXPECT_EQ(machine.beeps, 2);
    EXPECT_EQ(app.fileName.str(), "AB_TXT  .QD3");
}

TEST_F(EditFileNameTest, EscapeAcceptsTheName) {
    type({"q", "\x1b"});
    editAt(30, 1);
    EXPECT_EQ(exitKey, "\x1b");
    EXPECT_EQ(app.fileName.str(), "QEW_FILE.QD3");
}

}  // namespace
