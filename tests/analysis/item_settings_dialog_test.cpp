/*
 * Plays scripted keys into the item settings dialog and checks the document, the beeps and the
 * screens it leaves. Keys are queued first, then the dialog runs until f1 accepts or ESC discards.
 * machine.waits holds the screen at each wait for a key, so entry i shows the state before key i
 * and the last entry the state before the closing key. Edits can therefore be seen on the screen
 * before they are accepted.
 */
#include "analysis/item_settings_dialog.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "analysis/item_settings_dialog_rules.h"
#include "sheet_fixture.h"

namespace {

using Order = std::array<int16_t, STORAGE_COLUMNS>;
// Entry i is the storage column of item i, where item 0 is X and items 1 to 6 are Y1 to Y6.
constexpr Order IDENTITY = {0, 1, 2, 3, 4, 5, 6};

class ItemSettingsTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // X and Y1 to Y3 are active and hold columns 0 to 3; columns 4 to 6 belong to hidden
        // items.
        doc.seriesCount = 3;
    }
    // Runs the dialog; false when the keys ran out before it was left.
    bool runDialog() {
        try {
            ItemSettingsDialog();
            return true;
        } catch (const ScriptEnded&) {
            // A script has to end with a key that really closes the dialog. If the last f1 is
            // refused, the dialog asks for another key and ends up here.
            return false;
        }
    }
    const Key left = fkey(KeyNumber::Left);
    const Key up = fkey(KeyNumber::Up);
    const Key down = fkey(KeyNumber::Down);
    const Key f1 = fkey(KeyNumber::F1);
};

TEST(ItemSettingsLines, FieldsLandOnTheirColumns) {
    const std::vector<std::string> lines = itemSettingsBoxText();
    ASSERT_EQ(lines.size(), 11u);
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 28u) << line;
    // Columns within the line, counted from the dialog's left column 44.
    EXPECT_EQ(lines[1].substr(56 - 44, 3), "[ ]");
    // Line i of the box lies on screen row 12 + i: the count on row 13, X on row 15, Y6 on row 21.
    EXPECT_EQ(lines[3].substr(53 - 44, 17), "[ ][            ]");
    EXPECT_EQ(lines[9].substr(46 - 44, 8), "    Y6=[");
}

TEST_F(ItemSettingsTest, TypingAnotherColumnsDigitExchangesTheTwoItems) {
    // Enter leads to the name of X, left at its start to its column digit.
    type({ENTER, left, "2", f1});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(app.cancelled, 0);
    // Y2 held column 2 and receives the 0 that X gives up, so every column still belongs to
    // exactly one item.
    EXPECT_EQ(doc.columnOrder, (Order{2, 1, 0, 3, 4, 5, 6}));
    EXPECT_EQ(logicalName(0).trimmed(), "    Y 2");
    EXPECT_EQ(logicalName(2).trimmed(), "     X");
    const SheetView& shown = machine.waits.back();
    // Screen columns count from 1 and string positions from 0, so the text at column 46 starts at
    // position 45.
    EXPECT_EQ(shown.rows[15].substr(45, 24), "    X =[2][    Y 2     ]");
    EXPECT_EQ(shown.rows[17].substr(45, 24), "    Y2=[0][     X      ]");
}

TEST_F(ItemSettingsTest, ADigitNoActiveItemHoldsLocksTheFieldUntilOneDoes) {
    // Column 5 belongs to the hidden Y5, so X has no active item to exchange with.
    type({ENTER, left, "5", f1, "3", ESC});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(machine.beeps, 2) << "5 and the f･1 after it";
    // 3 unlocked the field with an exchange, which ESC then threw away.
    EXPECT_EQ(machine.waits.back().rows[15].substr(45, 24), "    X =[3][    Y 3     ]");
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(doc.columnOrder, IDENTITY);
}

TEST_F(ItemSettingsTest, TheItemsOwnDigitChangesNothing) {
    type({ENTER, down, left, "1", f1});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(doc.columnOrder, IDENTITY);
    EXPECT_EQ(machine.beeps, 0);
}

TEST_F(ItemSettingsTest, LoweringTheCountBlanksItemsAndRaisingItShowsThemAgain) {
    doc.seriesCount = 6;
    doc.itemNames[4] = "Speed";
    type({"2", "6", f1});
    ASSERT_TRUE(runDialog());
    // The count field acts on a digit at once, without Enter: entry 1 is the screen after "2",
    // entry 2 the one after "6". Rows 18 to 21 are Y3 to Y6.
    const SheetView& lowered = machine.waits[1];
    const std::string blank = "│                        │";
    for (int row = 18; row <= 21; ++row) EXPECT_EQ(lowered.rows[row].substr(43, 28), blank) << row;
    EXPECT_EQ(lowered.rows[17].substr(45, 24), "    Y2=[2][    Y 2     ]");
    const SheetView& raised = machine.waits[2];
    EXPECT_EQ(raised.rows[19].substr(45, 24), "    Y4=[4][Speed       ]");
    EXPECT_EQ(doc.seriesCount, 6);
}

TEST_F(ItemSettingsTest, HiddenItemsKeepTheirColumnsWhenTheCountIsLowered) {
    doc.seriesCount = 6;
    // Y4 and Y5 are exchanged beforehand, so a reset of the hidden items to their default order
    // would show.
    doc.columnOrder = {0, 1, 2, 3, 5, 4, 6};
    type({"2", f1});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(doc.seriesCount, 2);
    EXPECT_EQ(doc.columnOrder, (Order{0, 1, 2, 3, 5, 4, 6}));
}

TEST_F(ItemSettingsTest, MovingStopsAtTheEndsAndUpFromXReachesTheCount) {
    doc.seriesCount = 1;
    // With one series Y1 is the last item: the second down stays on row 16 and makes no sound,
    // unlike up on the count field.
    type({up, ENTER, down, down, up, up, ESC});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(machine.beeps, 1) << "up on the count field";
    const int rows[] = {13, 13, 15, 16, 16, 15, 13};
    for (std::size_t i = 0; i < machine.waits.size(); ++i) {
        EXPECT_EQ(machine.waits[i].cursor.row, rows[i]) << "before key " << i;
    }
}

TEST_F(ItemSettingsTest, ANameBelongsToItsColumnThroughAnExchange) {
    // The default name is five blanks and an X, and typing replaces characters: "Time" covers four
    // blanks and leaves "Time X". Home brings the cursor back to the start of the name, from where
    // left reaches the digit.
    type({ENTER, "Time", fkey(KeyNumber::Home), left, "1", f1});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(doc.itemNames[0].trimmed(), "Time X");
    EXPECT_EQ(logicalName(1).trimmed(), "Time X");
    EXPECT_EQ(logicalName(0).trimmed(), "    Y 1");
}

TEST_F(ItemSettingsTest, EscapeDiscardsNamesCountAndExchanges) {
    // Y1 is still active with a count of 1, so the exchange does take place before ESC has to undo
    // it.
    type({"1", ENTER, "Time", fkey(KeyNumber::Home), left, "1", ESC});
    ASSERT_TRUE(runDialog());
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(doc.seriesCount, 3);
    EXPECT_EQ(doc.columnOrder, IDENTITY);
    EXPECT_EQ(doc.itemNames[0].trimmed(), "     X");
}

TEST_F(ItemSettingsTest, TheScreenUnderTheDialogComesBack) {
    // The 38 characters fill columns 40 to 77 and the box covers 44 to 71, so the text shows on
    // both sides of it.
    console_locate(15, 40);
    console_print("under the dialog, left and right of it");
    const std::string before = screenRow(15);
    type({ESC});
    ASSERT_TRUE(runDialog());
    EXPECT_NE(machine.waits[0].rows[15], before);
    EXPECT_EQ(screenRow(15), before);
}

}  // namespace
