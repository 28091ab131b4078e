// A data file named on the command line, read at start, and the new
// document and clear-data commands of the bar after it.

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

class DataFileStart : public ShellRun {
protected:
    void putFile(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / "a" / name, std::ios::binary) << bytes;
    }
    static std::string fixture(const std::string& name) {
        std::ifstream in(std::string(VELNA_TEST_DATA) + "/datafile/" + name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The document's file name as the bar's name editor leaves it on line 1.
    std::string shownName(const std::string& snapName) const {
        const std::string line = snapLine(snapName, 1);
        return line.size() < 37 ? line : line.substr(29, 8);
    }
};

TEST_F(DataFileStart, TheNamedFileIsReadWithoutAWord) {
    putFile("SMALL.QD3", fixture("SMALL.QD3"));
    ASSERT_EQ(run("SNAP:first S-F2 ENTER SNAP:name", {"SMALL"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snap("first"), expected("shell_bar.txt"));
    EXPECT_EQ(read("trace.txt").find("beep"), std::string::npos);
    EXPECT_EQ(shownName("name"), "SMALL   ");
}

TEST_F(DataFileStart, ABrokenFileIsReportedAndANewDocumentFollows) {
    const std::string bytes = fixture("SMALL.QD3");
    putFile("BROKEN.QD3", bytes.substr(0, bytes.size() / 2));
    // The key that cuts the message short is taken with it.
    ASSERT_EQ(run("SNAP:message SPACE S-F2 ENTER SNAP:name", {"BROKEN"}, TIME), 3) << read("stderr.txt");
    EXPECT_NE(snapLine("message", 25).find("データファイルの内容が正しくありません ...."), std::string::npos)
        << snapLine("message", 25);
    EXPECT_EQ(read("trace.txt").substr(0, 10), "beep\nbeep\n");
    // Nothing can be saved back over the file by mistake.
    EXPECT_EQ(shownName("name"), "NEW_FILE");
}

TEST_F(DataFileStart, ClearingTheDataKeepsTheFileANewDocumentDoesNot) {
    putFile("SMALL.QD3", fixture("SMALL.QD3"));
    ASSERT_EQ(run("S-F1 S-F2 ENTER SNAP:cleared \"N\" S-F2 ENTER SNAP:new", {"SMALL"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(shownName("cleared"), "SMALL   ");
    EXPECT_EQ(shownName("new"), "NEW_FILE");
}

}  // namespace
