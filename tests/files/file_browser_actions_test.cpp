// What the browser does to files: rename, delete, print the list, load;
// and where it leaves the program when it ends. Converting is tried with
// the conversion's own tests.

#include <sys/stat.h>

#include <string>

#include "browser_fixture.h"
#include "console/edit_field.h"
#include "document/data_file_reader.h"
#include "document/model/app_state.h"
#include "platform/graphics.h"
#include "support/test_data.h"

namespace {

const std::string BAD_NAME = "ファイル名が不適当です　.....";

bool shows(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

class BrowserActions : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        setLoadConversion(nullptr);
        writeDemoFiles();
    }
    void typeText(const std::string& text) {
        for (char c : text) type({std::string(1, c)});
    }
    void copyTestFile(const std::string& name) {
        std::filesystem::copy_file(testDataPath("datafile", name), diskB.at("DATA/" + name));
    }
    // The screen before the last two keys: ESC and the answer Y.
    const ScreenView& beforeQuitting() const { return machine.screens.at(machine.screens.size() - 2); }
};

// Items: 1 and 2 the drives, 3 the parent, 4 DEMO1, 5 NUMS, 6 OTHER.

TEST_F(BrowserActions, RenameTakesTheNameInUpperCaseWithItsBasePadded) {
    type({DOWN, "n"});
    typeText("abc");
    type({DEL, DEL, "\r", "\x1b", "y"});
    ASSERT_TRUE(browse());
    const ScreenView& prompt = screen(2);
    const std::string promptText = "→ 新ﾌｧｲﾙ名 [DEMO1   .QD3]";
    EXPECT_EQ(prompt.rows[4].substr(42), promptText);
    EXPECT_EQ(prompt.cursor.row, 4);
    EXPECT_EQ(prompt.cursor.col, 56);
    const ScreenView& after = beforeQuitting();
    EXPECT_EQ(after.rows[4].size(), 41u);  // the prompt is gone
    EXPECT_EQ(after.rows[9], "    ABC     .QD3  24-01-02");
    EXPECT_TRUE(diskB.exists("DATA/ABC.QD3"));
    EXPECT_FALSE(diskB.exists("DATA/DEMO1.QD3"));
}

TEST_F(BrowserActions, RenameRefusalsKeepTheNameAndEditAgain) {
    type({DOWN, "n"});
    for (int i = 0; i < 12; ++i) type({DEL});
    typeText("NOPOINT");
    type({"\r", fkey(KeyNumber::Home)});
    typeText("OTHER.QD3   ");
    type({"\r", fkey(KeyNumber::Home)});
    typeText("ABCDEFGHIJ.Q");
    type({"\r", "\x1b", "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 3u);
    EXPECT_TRUE(shows(machine.messages[0], BAD_NAME));
    EXPECT_TRUE(shows(machine.messages[1], "同名のファイルがあります ....."));
    // A base of more than eight characters is refused by the disk.
    EXPECT_TRUE(shows(machine.messages[2], BAD_NAME));
    EXPECT_EQ(beforeQuitting().rows[9], "    DEMO1   .QD3  24-01-02");
    EXPECT_TRUE(diskB.exists("DATA/DEMO1.QD3"));
    EXPECT_TRUE(diskB.exists("DATA/OTHER.QD3"));
}

TEST_F(BrowserActions, RenameNeverReplacesAFileTheListDoesNotShow) {
    app.fileMask = "*.QD3";
    type({DOWN, "n"});
    for (int i = 0; i < 12; ++i) type({DEL});
    typeText("NUMS.TXT");
    type({"\r", "\x1b", "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 1u);
    EXPECT_TRUE(shows(machine.messages[0], "同名のファイルがあります ....."));
    EXPECT_EQ(diskB.read("DATA/NUMS.TXT"), "1,2\r\n");
    EXPECT_TRUE(diskB.exists("DATA/DEMO1.QD3"));
}

TEST_F(BrowserActions, DeleteRemovesTheFileAfterYes) {
    type({DOWN, "d", "n", "ｼ", "y", "\x1b", "y"});
    ASSERT_TRUE(browse());
    const std::string question = "削除します (Y/N)?  N";
    EXPECT_TRUE(shows(screen(2).rows[25], question));
    EXPECT_TRUE(shows(screen(4).rows[25], question));
    EXPECT_EQ(screen(3).rows[9], "    DEMO1   .QD3  24-01-02");  // after N
    const ScreenView& after = beforeQuitting();
    EXPECT_FALSE(diskB.exists("DATA/DEMO1.QD3"));
    // The desktop can put it back.
    EXPECT_TRUE(home.exists("Trash/files/DEMO1.QD3"));
    EXPECT_TRUE(home.exists("Trash/info/DEMO1.QD3.trashinfo"));
    EXPECT_EQ(after.rows[9], "    NUMS    .TXT  24-01-04");
    EXPECT_EQ(after.rows[10], "    OTHER   .QD3  24-01-03");
    EXPECT_EQ(after.rows[11], "");
    const std::string count = " 2 ﾌｧｲﾙ、 ";
    EXPECT_EQ(after.rows[1].substr(42, count.size()), count);
    // The highlight stays in its place, now on the file that moved up.
    EXPECT_EQ(after.colourAt(9, 5), editColour(app.colour(ColourRole::Text)));
}

TEST_F(BrowserActions, WithoutATrashThatCanBeMadeTheFileIsRemoved) {
    // A file stands where the trash's directory would be made.
    home.write("blocked", "");
    const ScopedEnv noTrash("XDG_DATA_HOME", home.at("blocked").c_str());
    type({DOWN, "d", "y", "\x1b", "y"});
    ASSERT_TRUE(browse());
    EXPECT_TRUE(machine.messages.empty());
    EXPECT_FALSE(diskB.exists("DATA/DEMO1.QD3"));
    EXPECT_EQ(beforeQuitting().rows[9], "    NUMS    .TXT  24-01-04");
}

TEST_F(BrowserActions, FileThatCannotBeDeletedStaysListed) {
    ASSERT_EQ(chmod(diskB.at("DATA/DEMO1.QD3").c_str(), 0444), 0);
    type({DOWN, "d", "y", "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 1u);
    EXPECT_TRUE(shows(machine.messages[0], "ファイルを削除できません (ERR=70) ...."));
    EXPECT_TRUE(diskB.exists("DATA/DEMO1.QD3"));
    EXPECT_EQ(beforeQuitting().rows[9], "    DEMO1   .QD3  24-01-02");
}

TEST_F(BrowserActions, KeysForFilesOnlyBeepOnDirectoriesAndDataFiles) {
    // The parent: rename, delete and convert; then convert on a data file.
    type({"n", "d", "f", DOWN, "f", "\x1b", "y"});
    const int beepsOfTheQuitQuestion = 1;
    ASSERT_TRUE(browse());
    EXPECT_EQ(machine.beeps, 4 * 2 + beepsOfTheQuitQuestion);
    EXPECT_TRUE(machine.messages.empty());
    EXPECT_TRUE(diskB.exists("DATA/DEMO1.QD3"));
}

TEST_F(BrowserActions, PrintedListHoldsNamesDatesAndTitles) {
    const ScopedEnv printer("VELNA_PRINTER", diskA.at("list.prn").c_str());
    type({"p", "s", "p", "\x1b", "y"});
    ASSERT_TRUE(browse());
    const std::string heading = "   - FileName -  - Date -   ｢ Title ｣\r\n\r\n";
    const std::string demo = "   DEMO1   .QD3  24-01-02   ｢Growth" + std::string(42, ' ') + "｣\r\n";
    const std::string nums = "   NUMS    .TXT  24-01-04\r\n";
    const std::string other = "   OTHER   .QD3  24-01-03   ｢" + std::string(48, ' ') + "｣\r\n";
    EXPECT_EQ(diskA.read("list.prn"), heading + demo + nums + other + heading + nums + other + demo);
    EXPECT_TRUE(machine.messages.empty());
}

TEST_F(BrowserActions, PrinterThatCannotBeReachedIsReported) {
    const ScopedEnv printer("VELNA_PRINTER", diskA.at("missing/list.prn").c_str());
    type({"p", DOWN, "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 1u);
    EXPECT_TRUE(shows(machine.messages[0], "｢PRINT.SYS｣が登録されていません ...."));
    EXPECT_EQ(beforeQuitting().colourAt(9, 5), editColour(app.colour(ColourRole::Text)));
}

TEST_F(BrowserActions, LoadingADataFileEndsTheBrowserOnTheDataSheet) {
    copyTestFile("SMALL.QD3");
    app.currentMode = ModeNew;
    type({DOWN, DOWN, DOWN, DOWN, "\r"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(app.fileName.str(), "SMALL   .QD3");
    EXPECT_EQ(doc.rowCount, 3);
    EXPECT_EQ(app.currentMode, ModeLoad);
    EXPECT_EQ(app.nextMode, ModeUpdate);
}

TEST_F(BrowserActions, LoadToDrawWorksOffTheOwedCalculationFirst) {
    copyTestFile("EMPTY.QD3");
    app.nextMode = ModeLoadDraw;
    type({DOWN, DOWN, "\r"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(app.fileName.str(), "EMPTY   .QD3");
    EXPECT_EQ(app.recalcFlags, 0);
    EXPECT_EQ(app.nextMode, ModeDraw);
}

TEST_F(BrowserActions, UnsavedDocumentIsReplacedOnlyAfterYes) {
    copyTestFile("SMALL.QD3");
    app.unsavedChanges = -1;
    doc.rowCount = 7;
    // N, and S with the save given up, both stay in the list.
    type({DOWN, DOWN, DOWN, DOWN, "\r", "n", "\r", "s", "\x1b", "y", "\r", "ﾝ"});
    ASSERT_TRUE(browse());
    const std::string question = "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";
    EXPECT_TRUE(shows(screen(5).rows[25], question));
    EXPECT_TRUE(shows(screen(7).rows[25], question));
    EXPECT_TRUE(shows(screen(11).rows[25], question));
    const std::string saveTitle = "ファイル保存";
    EXPECT_TRUE(shows(screen(8).rows[1], saveTitle));
    // Back from the save screen the list is the browser's again, as it was.
    EXPECT_EQ(screen(10).rows, screen(4).rows);
    EXPECT_EQ(screen(10).colours, screen(4).colours);
    EXPECT_FALSE(diskB.exists("DATA/NEW_FILE.QD3"));
    EXPECT_EQ(machine.screens.size(), 12u);
    EXPECT_EQ(doc.rowCount, 3);
    EXPECT_EQ(app.unsavedChanges, 0);
}

// The save goes to A:\ while the browser stays in B:\DATA\; DEMO1 holds
// only its title, so its load fails and the browser is seen again.
TEST_F(BrowserActions, SavedElsewhereTheBrowserKeepsItsDirectoryAndTheSavedName) {
    app.unsavedChanges = -1;
    type({DOWN, "\r", "s", special_key(KeyNumber::F2)});
    typeText("A:\\*.QD3     ");
    type({"\r"});
    typeText("mine");
    type({DEL, DEL, DEL, DEL, "\r", "\x1b", "y"});
    ASSERT_TRUE(browse());
    EXPECT_TRUE(diskA.exists("MINE.QD3"));
    ASSERT_EQ(machine.messages.size(), 1u);
    EXPECT_TRUE(shows(machine.messages[0], "データファイルの内容が正しくありません ...."));
    // The list of B:\DATA\ with its text file, under the new name.
    const ScreenView& back = beforeQuitting();
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(back.rows[row], screen(1).rows[row]) << row;
    EXPECT_TRUE(shows(back.rows[1], "MINE    .QD3"));
    EXPECT_EQ(app.dataDir.trimmed(), "\\DATA\\");
    EXPECT_EQ(app.fileMask.trimmed(), "*.*");
    EXPECT_EQ(app.unsavedChanges, 0);
    // Nothing was loaded, yet the document keeps the name it was saved under.
    EXPECT_EQ(app.fileName.str(), "MINE    .QD3");
    EXPECT_EQ(app.nextMode, ModeUpdate);
}

TEST_F(BrowserActions, FileThatIsNotADataFileIsRefusedAndTheBrowserStays) {
    doc.rowCount = 7;
    type({DOWN, DOWN, "\r", "\x1b", "y"});
    ASSERT_TRUE(browse());
    ASSERT_EQ(machine.messages.size(), 1u);
    EXPECT_TRUE(shows(machine.messages[0], "データファイルとして読み込めません ...."));
    EXPECT_EQ(doc.rowCount, 7);
    EXPECT_EQ(app.fileName.str(), "NEW_FILE.QD3");
    EXPECT_EQ(app.nextMode, ModeUpdate);
}

TEST_F(BrowserActions, GivingUpOverTheGraphBringsTheGraphBack) {
    app.currentMode = ModeGraphSettings;
    gfx_pset(300, 200, 12);
    gfx_copy_page(0, 1);
    type({"\x1b", "y", "L"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(gfx_point(300, 200), 12);
    EXPECT_EQ(gfx_point(12, 24), 0);  // no frame of the list is left
    EXPECT_EQ(lastScreen().rows[6], "");
    EXPECT_EQ(app.nextMode, ModeLoad);
}

TEST_F(BrowserActions, GivingUpBeforeAnyDocumentGoesBackToTheInitialMenu) {
    app.currentMode = ModeInitialMenu;
    type({"\x1b", "y", "n"});
    ASSERT_TRUE(browse());
    EXPECT_EQ(lastScreen().rows[6], "");
    EXPECT_TRUE(shows(lastScreen().rows[25], "N:新規"));
    EXPECT_EQ(app.nextMode, ModeNew);
}

}  // namespace
