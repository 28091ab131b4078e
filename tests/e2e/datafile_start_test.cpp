// A data file named on the command line opens on the data sheet; the new
// document and clear-data commands of the sheet follow it.

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

class DataFileStart : public ShellRun {
protected:
    void putFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "a" / name, std::ios::binary) << bytes;
    }
    static std::string fixture(const std::string& name) { return testDataBytes("datafile", name); }
};

TEST_F(DataFileStart, TheNamedFileOpensOnTheDataSheet) {
    putFile("SMALL.QD3", fixture("SMALL.QD3"));
    ASSERT_EQ(run("SNAP:sheet", {"SMALL"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     SMALL   .QD3");
    EXPECT_EQ(snapLine("sheet", 3), "No.時間       A          B");
    EXPECT_EQ(snapLine("sheet", 4), "  11          2");
    EXPECT_EQ(snapLine("sheet", 5), "  22          0          3.5");
    EXPECT_EQ(snapLine("sheet", 6), "  31.5                   0");
    EXPECT_EQ(snapLine("sheet", 7), "  4");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(DataFileStart, ABrokenFileIsReportedAndANewDocumentFollows) {
    const std::string bytes = fixture("SMALL.QD3");
    putFile("BROKEN.QD3", bytes.substr(0, bytes.size() / 2));
    // The key that cuts the message short is taken with it.
    ASSERT_EQ(run("SNAP:message SPACE SNAP:sheet", {"BROKEN"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(snapLine("message", 25).find("データファイルの内容が正しくありません ...."), std::string::npos)
        << snapLine("message", 25);
    EXPECT_EQ(read("trace.txt").substr(0, 10), "beep\nbeep\n");
    // A new input under the new name: nothing is saved over the file by mistake.
    EXPECT_EQ(snapLine("sheet", 1).substr(0, 41), "  ヴェルナⅡ＿新規入力       NEW_FILE.QD3");
    EXPECT_EQ(snapLine("sheet", 4), "  1");
}

TEST_F(DataFileStart, ClearingTheDataKeepsNamesAndFileANewDocumentDoesNot) {
    putFile("SMALL.QD3", fixture("SMALL.QD3"));
    ASSERT_EQ(run("S-F1 SNAP:cleared F1 SNAP:new", {"SMALL"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("cleared", 1).substr(0, 41), "  ヴェルナⅡ＿新規入力       SMALL   .QD3");
    EXPECT_EQ(snapLine("cleared", 3), "No.時間       A          B");
    EXPECT_EQ(snapLine("cleared", 4), "  1");
    EXPECT_EQ(snapLine("new", 1).substr(0, 41), "  ヴェルナⅡ＿新規入力       NEW_FILE.QD3");
    EXPECT_EQ(snapLine("new", 3),
              "No.     X         Y 1        Y 2        Y 3        Y 4        Y 5        Y 6");
    EXPECT_EQ(snapLine("new", 4), "  1");
    EXPECT_EQ(beeps(), 0);
}

}  // namespace
