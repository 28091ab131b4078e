#include "files/text_conversion_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text_conversion_fixture.h"

namespace textconv_test {
namespace {

class TextConversionDialogTest : public TextConversionTest {
protected:
    void SetUp() override {
        TextConversionTest::SetUp();
        console_clear(ClearKind::TextAndGraphics);
    }
    // The dialog's columns 35 to 75 of a row as the user saw it.
    static std::string dialogRow(const Wait& wait, int row) {
        std::string text = wait.rows[static_cast<std::size_t>(row)];
        text.resize(80, ' ');
        return text.substr(34, 41);
    }
};

TEST_F(TextConversionDialogTest, TheDialogProposesTheFileNameDefaultSettingsAndTheFirstFields) {
    dir.write("MEASURE.CSV", "t,a,b\r\n");
    type({ESC});
    convertToNewFile("MEASURE.CSV");
    ASSERT_EQ(machine.waits.size(), 1u);
    const Wait& shown = machine.waits[0];
    const std::vector<std::string> expected = {
        "┌────  テキストファイル変換 ───┐",        "│ ファイル名   = [MEASURE .QD3]       │",
        "│ データクリア = [1] (0;しない 1;する)│", "│ 読み込み列 X = [ 1](列数=3   )      │",
        "│            Y1= [ 2]                 │", "│            Y2= [ 3]                 │",
        "│            Y3= [  ]                 │", "│            Y4= [  ]                 │",
        "│            Y5= [  ]                 │", "│            Y6= [  ]                 │",
        "└────  [f･1]実行  [ESC]中止 ───┘",
    };
    for (int k = 0; k < 11; ++k) EXPECT_EQ(dialogRow(shown, 10 + k), expected[k]) << "line " << k;
    EXPECT_EQ(shown.cursor.row, 11);
    EXPECT_EQ(shown.cursor.col, 54);
    EXPECT_TRUE(shown.cursor.visible);
}

TEST_F(TextConversionDialogTest, EntriesThatNameNoFieldBeepAndAreEditedAgain) {
    dir.write("TABS.TXT", "1\t2\t3\r\n");
    type({ENTER,
          "2",
          ENTER,  // clear flag 2: refused
          "0",
          ENTER,  // 0 is taken, on to X
          "  ",
          ENTER,
          "A ",
          ENTER,
          "4 ",
          ENTER,  // blank, a letter, beyond the 3 fields
          "0 ",
          ENTER,
          "3 ",
          fkey(KeyNumber::Up),  // 0 refused; 3 taken, back to the clear flag
          ENTER,
          fkey(KeyNumber::Down),  // X, then Y1
          fkey(KeyNumber::Right),
          fkey(KeyNumber::Right),
          fkey(KeyNumber::F1)});
    ASSERT_TRUE(convertToNewFile("TABS.TXT").converted);
    const std::vector<Wait>& w = machine.waits;
    ASSERT_EQ(w.size(), 25u);
    EXPECT_EQ(w[3].cursor.row, 12) << "the refused clear flag is edited again";
    EXPECT_EQ(w[3].beeps, 1);
    EXPECT_EQ(w[5].cursor.row, 13);
    for (const int i : {8, 11, 14, 17}) {
        EXPECT_EQ(w[i].cursor.row, 13) << "key " << i;
        EXPECT_EQ(w[i].cursor.col, 54) << "key " << i;
    }
    EXPECT_EQ(w[17].beeps, 5);
    EXPECT_EQ(w[20].cursor.row, 12) << "up from X";
    EXPECT_EQ(w[22].cursor.row, 14) << "Y1";
    EXPECT_EQ(w[24].beeps, 6) << "right out of the field is no move of the dialog";
    EXPECT_EQ(w[24].cursor.row, 14);
    // X from field 3 and the open document's settings.
    EXPECT_EQ(hostLines("TABS.QD3").back(), "3,2,3");
    EXPECT_EQ(hostLines("TABS.QD3")[2].substr(0, 7), "\"     X") << "the open document's item names";
}

TEST_F(TextConversionDialogTest, TheCursorStopsAtY6AndTheNameIsTakenInUpperCase) {
    dir.write("WIDE.TXT", "1,2,3,4,5,6,7,8\r\n");
    type({"new", ENTER, ENTER});
    for (int k = 0; k < 7; ++k) type({fkey(KeyNumber::Down)});
    type({ENTER, fkey(KeyNumber::F1)});
    const TextConversionResult result = convertToNewFile("WIDE.TXT");
    ASSERT_TRUE(result.converted);
    const std::vector<Wait>& w = machine.waits;
    ASSERT_EQ(w.size(), 14u);
    EXPECT_EQ(w[11].cursor.row, 19);
    EXPECT_EQ(w[12].cursor.row, 19) << "down on Y6";
    EXPECT_EQ(w[13].cursor.row, 19) << "Enter on Y6";
    EXPECT_EQ(machine.beeps, 0);
    EXPECT_EQ(dialogRow(w[4], 11).substr(19, 8), "NEWE    ") << "shown as it is taken";
    EXPECT_EQ(result.newFileName.str(), "NEWE    .QD3");
    EXPECT_TRUE(dir.exists("NEWE.QD3"));
    EXPECT_EQ(hostLines("NEWE.QD3").back(), "1,2,3,4,5,6,7");
}

}  // namespace
}  // namespace textconv_test
