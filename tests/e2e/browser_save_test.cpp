// Saving an unsaved document from the load screen before the chosen file is
// loaded, through the program as a whole.

#include "browser_run.h"

namespace {

// One Y item, then the rows (1, 2) and (2, 4); f･6 opens the load screen.
const std::string TWO_ROWS_THEN_LOAD = "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER F6 ";
const std::string UNSAVED_QUESTION =
    "データが保存されていません。実行しますか (Y:実行 N:中止 S:保存後実行)?　N";

class BrowserSave : public BrowserRun {
protected:
    int browseUnsaved(const std::string& keys) {
        return run(TWO_ROWS_THEN_LOAD + keys, {"-X", "-DB", "-P\\DATA"}, "2024-01-02T09:05:30");
    }
    std::vector<std::string> fileLines(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        std::vector<std::string> lines;
        std::istringstream text(bytes.str());
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

// Items: the drives, the parent, SUB, then DEMO1, NUMS and SMALL.

TEST_F(BrowserSave, SavedFirstTheDocumentIsWrittenAndTheChosenFileLoads) {
    ASSERT_EQ(browseUnsaved("DOWN DOWN DOWN DOWN SNAP:list ENTER SNAP:question \"S\" SNAP:save "
                            "\"mine    \" ENTER SNAP:sheet"),
              3)
        << read("stderr.txt");
    EXPECT_NE(snapLine("question", 25).find(UNSAVED_QUESTION), std::string::npos) << snapLine("question", 25);
    EXPECT_EQ(snapLine("save", 1).substr(0, 41), "  ヴェルナⅡ＿ファイル保存   NEW_FILE.QD3");
    // Only the data files of the directory are offered to save over.
    EXPECT_EQ(snapLine("save", 10), "    DEMO1   .QD3  00-01-05");
    EXPECT_EQ(snapLine("save", 11), "    SMALL   .QD3  99-12-31");

    const std::vector<std::string> lines = fileLines(data / "MINE.QD3");
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "\"ヴェルナ２\"\r");
    EXPECT_EQ(lines[2].substr(0, 17), "\"     X\",\"    Y 1");
    EXPECT_EQ(lines[9], "1,2\r");
    EXPECT_EQ(lines[10], "2,4\r");

    // SMALL is read from the browser's directory and opens on the sheet.
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     SMALL   .QD3");
    EXPECT_EQ(snapLine("sheet", 3), "No.時間       A          B");
    EXPECT_EQ(snapLine("sheet", 5), "  22          0          3.5");
}

// A save given up loads nothing over the document that was to be kept.
TEST_F(BrowserSave, GivingUpTheSaveKeepsTheDocumentAndTheList) {
    ASSERT_EQ(
        browseUnsaved("DOWN DOWN DOWN DOWN SNAP:list ENTER \"S\" ESC \"Y\" SNAP:back ESC \"Y\" SNAP:sheet"),
        3)
        << read("stderr.txt");
    EXPECT_EQ(screenOf("back"), screenOf("list"));
    EXPECT_EQ(read("snap-back.attr.txt"), read("snap-list.attr.txt"));
    EXPECT_FALSE(std::filesystem::exists(data / "NEW_FILE.QD3"));
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     NEW_FILE.QD3");
    EXPECT_EQ(snapLine("sheet", 5), "  22          4");
}

}  // namespace
