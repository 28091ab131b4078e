// Saving through the program: from the data sheet, before quitting, before
// clearing the data and from the results screen. The written files are
// read back byte for byte.

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
// One Y item, then the rows (1, 2) and (2, 4). Names are typed over the
// eight places of the old one.
const std::string TWO_ROWS = "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER ";

class SaveFlow : public ShellRun {
protected:
    std::vector<std::string> fileLines(const std::string& relative) const {
        const std::string bytes = read(relative);
        std::vector<std::string> lines;
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = bytes.find("\r\n", at);
            if (end == std::string::npos) {
                lines.push_back(bytes.substr(at) + "<no line end>");
                break;
            }
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
    // The table of TWO_ROWS as the file holds it.
    void expectTwoRows(const std::string& relative) const {
        const std::vector<std::string> lines = fileLines(relative);
        ASSERT_EQ(lines.size(), 11u) << read(relative);
        EXPECT_EQ(lines[0], "\"ヴェルナ２\"");
        EXPECT_EQ(lines[2].substr(0, 17), "\"     X\",\"    Y 1");
        // Two rows of one series; the figure codes are the calculation's.
        EXPECT_EQ(lines[3].substr(0, 4), "2,1,");
        EXPECT_EQ(lines[9], "1,2");
        EXPECT_EQ(lines[10], "2,4");
    }
};

TEST_F(SaveFlow, FromTheSheetTheFileIsWrittenAndTheSheetComesBackUnderItsName) {
    ASSERT_EQ(run(TWO_ROWS + "F7 SNAP:save \"mydata  \" ENTER SNAP:sheet", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("save", 1).substr(0, 41), "  ヴェルナⅡ＿ファイル保存   NEW_FILE.QD3");
    EXPECT_EQ(snapLine("save", 3), "    ﾊﾟ ｽ [A:\\*.QD3" + std::string(49, ' ') + "]");
    EXPECT_EQ(snapLine("save", 4), "    ﾌｧｲﾙ [NEW_FILE.QD3" + std::string(18, ' ') + "]");
    EXPECT_EQ(snapLine("save", 6), "    -[A]-");
    EXPECT_EQ(snapLine("save", 7), "    -[B]-");
    EXPECT_EQ(snapLine("save", 25), "    中止   パス" + std::string(30, ' ') + "整列" + std::string(10, ' ') +
                                        "１列   ３列   ５列");
    expectTwoRows("a/MYDATA.QD3");
    // A save from a new input goes on with the data update.
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     MYDATA  .QD3");
    EXPECT_EQ(snapLine("sheet", 4), "  11          2");
}

TEST_F(SaveFlow, SavingBeforeQuittingEndsTheProgramOnceTheFileIsWritten) {
    ASSERT_EQ(run(TWO_ROWS + "ESC \"S\" \"bye     \" ENTER", {"-X"}, TIME), 0) << read("stderr.txt");
    expectTwoRows("a/BYE.QD3");
    EXPECT_EQ(snap("end"), std::string(25, '\n'));
}

TEST_F(SaveFlow, GivingUpTheSaveBeforeQuittingGoesBackToTheSheet) {
    ASSERT_EQ(run(TWO_ROWS + "ESC \"S\" ESC \"Y\" SNAP:back", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("back", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     NEW_FILE.QD3");
    EXPECT_EQ(snapLine("back", 4), "  11          2");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "a"));
}

TEST_F(SaveFlow, SavingBeforeClearingTheDataKeepsTheNameAndEmptiesTheTable) {
    ASSERT_EQ(run(TWO_ROWS + "S-F1 \"S\" \"keep    \" ENTER SNAP:cleared", {"-X"}, TIME), 3)
        << read("stderr.txt");
    expectTwoRows("a/KEEP.QD3");
    EXPECT_EQ(snapLine("cleared", 1).substr(0, 41), "  ヴェルナⅡ＿新規入力       KEEP    .QD3");
    EXPECT_EQ(snapLine("cleared", 4), "  1");
    EXPECT_EQ(snapLine("cleared", 5), "  2");
}

TEST_F(SaveFlow, AnExistingFileIsOverwrittenOnlyAfterYes) {
    std::ofstream(dir / "a" / "OLD.QD3", std::ios::binary) << "old";
    ASSERT_EQ(run(TWO_ROWS + "F7 \"old     \" ENTER SNAP:asked \"N\" SNAP:kept ENTER \"Y\" SNAP:sheet",
                  {"-X"}, TIME),
              3)
        << read("stderr.txt");
    EXPECT_EQ(
        snapLine("asked", 25).find("同名ファイルがあります。上書きしますか (Y/N)?　N") != std::string::npos,
        true)
        << snapLine("asked", 25);
    const std::string saveTitle = "  ヴェルナⅡ＿ファイル保存";
    EXPECT_EQ(snapLine("kept", 1).substr(0, saveTitle.size()), saveTitle);
    expectTwoRows("a/OLD.QD3");
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     OLD     .QD3");
}

TEST_F(SaveFlow, BackFromTheSaveTheResultsKeepTheirLogarithms) {
    ASSERT_EQ(run(TWO_ROWS + "F3 SNAP:before \"S\" \"res     \" ENTER SNAP:after", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_NE(snapLine("before", 7).find("logy=A+Bx"), std::string::npos) << snapLine("before", 7);
    // The same screen again; only the title line names the saved file.
    for (int line = 2; line <= 25; ++line)
        EXPECT_EQ(snapLine("after", line), snapLine("before", line)) << line;
    EXPECT_EQ(snapLine("after", 1).substr(29, 12), "RES     .QD3");
    EXPECT_TRUE(std::filesystem::exists(dir / "a" / "RES.QD3"));
}

}  // namespace

// A file named by its host path outside every drive comes in on a drive of
// its own, and f･7 saves into its directory rather than the start directory.
TEST_F(SaveFlow, AFileNamedByItsHostPathIsSavedBackWhereItCameFrom) {
    std::filesystem::create_directories(dir / "elsewhere");
    std::filesystem::copy_file(testDataPath("datafile", "SMALL.QD3"), dir / "elsewhere" / "small.qd3");
    ASSERT_EQ(
        run("F7 SNAP:save \"copy    \" ENTER SNAP:sheet", {(dir / "elsewhere" / "small.qd3").string()}, TIME),
        3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("save", 3), "    ﾊﾟ ｽ [C:\\*.QD3" + std::string(49, ' ') + "]");
    EXPECT_EQ(read("elsewhere/COPY.QD3").substr(0, 12), "\"ヴェルナ２\"");
    EXPECT_FALSE(std::filesystem::exists(dir / "a" / "COPY.QD3"));
}
