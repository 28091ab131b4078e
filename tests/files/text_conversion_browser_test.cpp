// The conversion as the file browser starts it: key F on a text file, and
// Enter on a file that is no data file.

#include <string>

#include "browser_fixture.h"
#include "console/edit_field.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "files/text_conversion.h"
#include "platform/clock.h"

namespace {

class BrowserConversion : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        installTextConversion();
        app.tempDir = "A:\\";
        writeDemoFiles();
    }
    void TearDown() override {
        setLoadConversion(nullptr);
        BrowserTest::TearDown();
    }
    // "YY-MM-DD" of the machine clock.
    static std::string today() {
        const std::string date = system_date_text();
        return date.substr(2, 2) + "-" + date.substr(5, 2) + "-" + date.substr(8, 2);
    }
};

// Items: 1 and 2 the drives, 3 the parent, 4 DEMO1, 5 NUMS, 6 OTHER.

TEST_F(BrowserConversion, KeyFAddsTheNewDataFileAtTheEndOfTheListAndRefusesItsNameThen) {
    type({DOWN, DOWN, "f", F1, "f", F1, "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.screens.size(), 8u);
    const ScreenView& converted = screen(4);
    EXPECT_EQ(converted.rows[10], "    NUMS    .TXT  24-01-04");
    EXPECT_EQ(converted.rows[11], "    OTHER   .QD3  24-01-03");
    EXPECT_EQ(converted.rows[12], "    NUMS    .QD3  " + today()) << "behind the others, unsorted";
    EXPECT_EQ(converted.rows[13], "") << "the dialog is gone";
    const std::string count = " 4 ﾌｧｲﾙ、 ";
    EXPECT_EQ(converted.rows[1].substr(42, count.size()), count);
    EXPECT_EQ(converted.colourAt(10, 5), editColour(app.colour(ColourRole::Text))) << "the highlight stays";
    EXPECT_TRUE(diskB.exists("DATA/NUMS.QD3"));
    // The second time the new file is listed, so its name is refused.
    ASSERT_EQ(machine.messages.size(), 1u);
    const std::string sameName = "同名のファイルがあります .....";
    EXPECT_NE(machine.messages[0].find(sameName), std::string::npos);
    EXPECT_EQ(screen(6).rows[13], "");
    EXPECT_EQ(screen(6).rows[1].substr(42, count.size()), count);
}

TEST_F(BrowserConversion, EnterOnATextFileLoadsItsConversion) {
    type({DOWN, DOWN, "\r", F1});
    ASSERT_TRUE(browse());
    EXPECT_EQ(doc.rowCount, 1);
    EXPECT_EQ(doc.dataTable[1][1], 2.0f);
    EXPECT_EQ(app.fileName.str(), "NUMS    .QD3");
    EXPECT_EQ(app.unsavedChanges, -1);
    EXPECT_EQ(app.nextMode, ModeUpdate);
    EXPECT_FALSE(diskB.exists("DATA/NUMS.QD3")) << "loading makes no data file";
    EXPECT_TRUE(std::filesystem::is_empty(diskA.path())) << "nor leaves a temporary one";
}

TEST_F(BrowserConversion, ALoadGivenUpInTheDialogLeavesTheListAsItWas) {
    doc.rowCount = 7;
    type({DOWN, DOWN, "\r", "\x1b", "\x1b", "y"});
    ASSERT_TRUE(browse());
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(screen(4).rows[row], screen(2).rows[row]) << "row " << row;
    EXPECT_EQ(doc.rowCount, 7);
    EXPECT_EQ(app.fileName.str(), "NEW_FILE.QD3");
}

}  // namespace
