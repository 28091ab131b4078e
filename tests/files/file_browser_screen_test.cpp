// The browser's screen, its walk over drives and directories, the path
// entry, the orders and the views.

#include <string>

#include "browser_fixture.h"
#include "console/edit_field.h"
#include "document/model/app_state.h"

namespace {

const std::string QUIT_QUESTION = "ファイル読込を中止しますか (Y/N)?  N";
const std::string PARENT(PARENT_DIR_NAME);

class BrowserScreen : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        diskB.make_dir("DATA/SUB");
        writeDataFile("DATA/DEMO1.QD3", "Growth");
        diskB.write("DATA/NUMS.TXT", "1,2\r\n");
        diskB.write("DATA/NOEXT", "x");
        setDate("DATA/DEMO1.QD3", 2000, 1, 5);
        setDate("DATA/NUMS.TXT", 1999, 12, 31);
    }
    std::string row(const ScreenView& view, int line) const { return view.rows[line]; }
};

TEST_F(BrowserScreen, ListsDrivesDirectoriesAndFilesWithTheFirstDirectoryHighlighted) {
    app.currentMode = ModeResults;
    type({"\x1b", "y"});
    ASSERT_TRUE(browse());
    const ScreenView& list = screen(0);
    const std::string title = "  ヴェルナⅡ＿ファイル読込み NEW_FILE.QD3  2 ﾌｧｲﾙ、 ";
    EXPECT_EQ(row(list, 1).substr(0, title.size()), title);
    const std::string freeSuffix = " ﾊﾞｲﾄﾌﾘｰ";
    EXPECT_EQ(row(list, 1).substr(row(list, 1).size() - freeSuffix.size()), freeSuffix);
    EXPECT_EQ(row(list, 3), "    ﾊﾟ ｽ [B:\\DATA\\*.*" + std::string(46, ' ') + "]");
    EXPECT_EQ(row(list, 4), "    ﾌｧｲﾙ [" + PARENT + "     <DIR>           ]");
    EXPECT_EQ(row(list, 6), "    -[A]-");
    EXPECT_EQ(row(list, 7), "    -[B]-");
    EXPECT_EQ(row(list, 8), "    " + PARENT + "     <DIR>");
    EXPECT_EQ(row(list, 9), "    SUB           <DIR>");
    // A file without an extension is not listed under "*.*".
    EXPECT_EQ(row(list, 10), "    DEMO1   .QD3  00-01-05");
    EXPECT_EQ(row(list, 11), "    NUMS    .TXT  99-12-31");
    EXPECT_EQ(row(list, 12), "");
    const std::string menu = "   Q:中止 Z:パス N:名前 D:削除 P:印刷       S:整列 F:変換 1:１列 3:３列 5:５列";
    EXPECT_EQ(row(list, 25), menu);
    EXPECT_EQ(list.colourAt(8, 5), editColour(app.colour(ColourRole::BrowserDrive)));
    EXPECT_EQ(list.colourAt(8, 26), editColour(app.colour(ColourRole::BrowserDrive)));
    EXPECT_EQ(list.colourAt(6, 5), app.colour(ColourRole::BrowserDrive));
    EXPECT_EQ(list.colourAt(10, 5), app.colour(ColourRole::Text));
    EXPECT_EQ(list.colourAt(25, 4), app.colour(ColourRole::KeyBar) + 8);

    EXPECT_NE(row(screen(1), 25).find(QUIT_QUESTION), std::string::npos);
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.nextMode, ModeResults);
}

TEST_F(BrowserScreen, QuitQuestionDefaultsToStaying) {
    type({"q", "\r", fkey(KeyNumber::F1), "ﾝ"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(machine.screens.size(), 4u);
    EXPECT_EQ(app.cancelled, -1);
}

TEST_F(BrowserScreen, OrderByDateAndViewsOfOneAndFiveColumns) {
    diskB.write("DATA/AOLD.TXT", "x");
    setDate("DATA/AOLD.TXT", 1998, 6, 1);
    app.listColumns = 1;
    type({"s", "5", "\x1b", "y"});
    ASSERT_TRUE(browse());
    // One column shows the titles of the data files.
    EXPECT_EQ(row(screen(0), 10), "    AOLD    .TXT  98-06-01");
    EXPECT_EQ(row(screen(0), 11), "    DEMO1   .QD3  00-01-05  Growth");
    EXPECT_EQ(row(screen(0), 12), "    NUMS    .TXT  99-12-31");
    // Newest first: a file of 2000 before one of 1999, although its
    // two-digit year is the smaller.
    EXPECT_EQ(row(screen(1), 10), "    DEMO1   .QD3  00-01-05  Growth");
    EXPECT_EQ(row(screen(1), 11), "    NUMS    .TXT  99-12-31");
    EXPECT_EQ(row(screen(1), 12), "    AOLD    .TXT  98-06-01");
    EXPECT_EQ(row(screen(2), 9), "    SUB");
    EXPECT_EQ(row(screen(2), 10), "    DEMO1   .QD3");
    EXPECT_EQ(app.listColumns, 5);
    EXPECT_EQ(app.listSortByDate, 1);
}

TEST_F(BrowserScreen, WalksIntoDirectoriesAndBackToTheParent) {
    diskB.make_dir("DATA/SUB/DEEP");
    // Down to SUB, into it, into DEEP, then up to the parent twice.
    type({fkey(KeyNumber::Down), "\r", fkey(KeyNumber::Down), "\r", "\r", "\r", "\x1b", "y"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(row(screen(2), 3).substr(10, 13), "B:\\DATA\\SUB\\*");
    EXPECT_EQ(row(screen(4), 3).substr(10, 18), "B:\\DATA\\SUB\\DEEP\\*");
    EXPECT_EQ(row(screen(4), 8), "    " + PARENT + "     <DIR>");
    EXPECT_EQ(row(screen(4), 9), "");
    // From two levels down the parent is the first level, with its "\".
    EXPECT_EQ(row(screen(5), 3).substr(10, 13), "B:\\DATA\\SUB\\*");
    EXPECT_EQ(row(screen(6), 3).substr(10, 9), "B:\\DATA\\*");
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
}

TEST_F(BrowserScreen, DriveThatIsNotReadyIsAskedAgainUntilGivenUp) {
    // A: lies before a mapped drive without a directory of its own: a
    // floppy drive without its disk.
    drives_configure("B=" + diskB.path(), "/");
    type({fkey(KeyNumber::Up), fkey(KeyNumber::Up), "\r", "r", "ﾀ", "\x1b", "y"});
    ASSERT_TRUE(browse());
    const std::string question = "ディスクが準備されていません。(R:再試行 Q:中止)?  R";
    EXPECT_NE(row(screen(3), 25).find(question), std::string::npos);
    EXPECT_NE(row(screen(4), 25).find(question), std::string::npos);
    // Given up: the old drive and directory are listed again, with no message.
    EXPECT_TRUE(machine.messages.empty());
    EXPECT_EQ(row(screen(5), 3).substr(10, 9), "B:\\DATA\\*");
    EXPECT_EQ(row(screen(5), 10), "    DEMO1   .QD3  00-01-05");
    EXPECT_EQ(app.dataDrive.str(), "B:");
}

TEST_F(BrowserScreen, DriveRootIsListedWithoutAParent) {
    diskA.write("TOP.QD3", "x");
    type({fkey(KeyNumber::Up), fkey(KeyNumber::Up), "\r", "\x1b", "y"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(row(screen(3), 3).substr(10, 6), "A:\\*.*");
    EXPECT_EQ(row(screen(3), 8).substr(0, 18), "    TOP     .QD3  ");
    EXPECT_EQ(screen(3).colourAt(8, 5), editColour(app.colour(ColourRole::Text)));
}

TEST_F(BrowserScreen, PathEntryListsTheTypedDirectoryAndMask) {
    diskB.write("DATA/SUB/IN.QD3", "x");
    diskB.write("DATA/SUB/IN.TXT", "x");
    type({"z", fkey(KeyNumber::Home)});
    for (char c : std::string("b:\\data\\sub\\*.qd3")) type({std::string(1, c)});
    type({"\r", "\x1b", "y"});
    ASSERT_TRUE(browse());
    const ScreenView& listed = machine.screens.at(machine.screens.size() - 2);
    EXPECT_EQ(row(listed, 3).substr(10, 17), "B:\\DATA\\SUB\\*.QD3");
    EXPECT_EQ(row(listed, 8), "    " + PARENT + "     <DIR>");
    EXPECT_EQ(row(listed, 9).substr(0, 18), "    IN      .QD3  ");
    EXPECT_EQ(row(listed, 10), "");
    EXPECT_EQ(app.fileMask.trimmed(), "*.QD3");
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\SUB\\");
}

TEST_F(BrowserScreen, PathThatDoesNotExistIsReportedAndTheOldOneStays) {
    type({"z", fkey(KeyNumber::Home)});
    for (char c : std::string("B:\\NOPE\\")) type({std::string(1, c)});
    type({fkey(KeyNumber::Down), "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 1u);
    const std::string message = "パス名が見つかりません ....";
    EXPECT_NE(machine.messages[0].find(message), std::string::npos);
    EXPECT_EQ(app.dataDrive.str(), "B:");
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
    const ScreenView& after = machine.screens.at(machine.screens.size() - 2);
    EXPECT_EQ(row(after, 3).substr(10, 9), "B:\\DATA\\*");
    EXPECT_EQ(row(after, 10), "    DEMO1   .QD3  00-01-05");
}

TEST_F(BrowserScreen, EmptyRootOpensThePathEntryAndEscLeavesCancelled) {
    app.dataDrive = "A:";
    app.dataDir = "\\";
    app.currentMode = ModeNew;
    type({"\x1b"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.screens.size(), 1u);
    EXPECT_EQ(screen(0).cursor.row, 3);
    EXPECT_EQ(screen(0).cursor.col, 11);
    EXPECT_TRUE(screen(0).cursor.visible);
    EXPECT_EQ(app.cancelled, -1);
    EXPECT_EQ(app.nextMode, ModeUpdate);
}

TEST_F(BrowserScreen, UnreadableDataDirectoryIsReportedAndThePathEntryOpens) {
    // A listing of an earlier visit is not shown for a directory it is not of.
    writeDataFile("DATA/OLD.QD3", "old");
    type({"\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(row(lastScreen(), 12).substr(0, 16), "    OLD     .QD3");
    machine.screens.clear();
    app.dataDir = "\\GONE\\";
    app.nextMode = ModeLoad;
    type({"\x1b"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 1u);
    EXPECT_NE(machine.messages[0].find("パス名が見つかりません ...."), std::string::npos);
    ASSERT_EQ(machine.screens.size(), 1u);
    EXPECT_EQ(screen(0).cursor.row, 3);
    for (int line = 8; line <= 22; ++line) EXPECT_EQ(row(screen(0), line), "") << "row " << line;
    EXPECT_EQ(app.cancelled, -1);
}

TEST_F(BrowserScreen, LongListScrollsByListColumnsWithItsMarks) {
    for (int i = 0; i < 60; ++i) diskB.write("DATA/F" + std::to_string(100 + i) + ".TXT", "x");
    // 2 drives, the parent and SUB, then 62 files: 66 items in four list
    // columns, the last of them NUMS.TXT.
    type({fkey(KeyNumber::RollUp), fkey(KeyNumber::RollUp), fkey(KeyNumber::RollDown), "1",
          fkey(KeyNumber::Right), "\x1b", "y"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(row(screen(0), 22).substr(76), ">");
    EXPECT_EQ(row(screen(0), 6).substr(0, 4), "    ");
    // Rolled on: list columns 2 to 4 with the last item lit, nothing after.
    EXPECT_EQ(row(screen(1), 6).substr(0, 4), "   <");
    EXPECT_EQ(row(screen(1), 20).substr(54), "NUMS    .TXT  " + row(screen(1), 20).substr(68));
    EXPECT_EQ(screen(1).colourAt(20, 55), editColour(app.colour(ColourRole::Text)));
    EXPECT_EQ(row(screen(1), 22).size(), 51u);
    // The view cannot go further on.
    EXPECT_EQ(row(screen(2), 6), row(screen(1), 6));
    // Rolled back: the top left lit.
    EXPECT_EQ(row(screen(3), 6).substr(0, 4), "    ");
    EXPECT_EQ(screen(3).colourAt(6, 5), editColour(app.colour(ColourRole::BrowserDrive)));
    // One column from the highlighted item's column.
    EXPECT_EQ(row(screen(4), 6).substr(0, 4), "    ");
    EXPECT_EQ(row(screen(4), 22).substr(0, 4), "   v");
    // Right with one column scrolls on, keeping the row.
    EXPECT_EQ(row(screen(5), 6).substr(0, 4), "   ^");
    EXPECT_EQ(row(screen(5), 6).substr(4, 12), "F112    .TXT");
    EXPECT_EQ(screen(5).colourAt(6, 5), editColour(app.colour(ColourRole::Text)));
}

}  // namespace
