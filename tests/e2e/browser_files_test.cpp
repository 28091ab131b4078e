// What the load screen does to the files of the disk: rename, delete and
// the printed list, through the program as a whole.

#include "browser_run.h"

namespace {

using BrowserFiles = BrowserRun;

// Items: the drives, the parent, SUB, then DEMO1, NUMS and SMALL.

TEST_F(BrowserFiles, RenamedFileTakesItsNewNameOnTheDisk) {
    ASSERT_EQ(browse("DOWN DOWN \"n\" SNAP:prompt \"abc\" DEL DEL ENTER SNAP:after"), 3)
        << read("stderr.txt");
    // The snap is taken as the field editor first looks for a key, before
    // it shows the name in the field.
    EXPECT_EQ(snapLine("prompt", 4).substr(42), "→ 新ﾌｧｲﾙ名 [            ]");
    EXPECT_EQ(snapLine("after", 10), "    ABC     .QD3  00-01-05");
    EXPECT_TRUE(std::filesystem::exists(data / "ABC.QD3"));
    EXPECT_FALSE(std::filesystem::exists(data / "DEMO1.QD3"));
}

TEST_F(BrowserFiles, DeletedFileLeavesTheDiskAndTheList) {
    ASSERT_EQ(browse("DOWN DOWN DOWN \"d\" SNAP:question \"y\" SNAP:after"), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("question", 25), std::string(29, ' ') + "削除します (Y/N)?  N");
    EXPECT_FALSE(std::filesystem::exists(data / "NUMS.TXT"));
    // In the trash of the user's home, with the record the desktop needs.
    EXPECT_EQ(read("home/.local/share/Trash/files/NUMS.TXT"), "1,2\r\n3,4\r\n");
    const std::string record = read("home/.local/share/Trash/info/NUMS.TXT.trashinfo");
    const std::string path = std::filesystem::canonical(data).string() + "/NUMS.TXT";
    EXPECT_EQ(record.substr(0, record.find("DeletionDate=")), "[Trash Info]\nPath=" + path + "\n");
    EXPECT_TRUE(
        std::regex_search(record, std::regex("\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$")))
        << record;
    EXPECT_EQ(snapLine("after", 11), "    SMALL   .QD3  99-12-31");
    EXPECT_EQ(snapLine("after", 12), "");
    EXPECT_EQ(snapLine("after", 1).substr(42, 9), " 2 ﾌｧｲﾙ、");
}

TEST_F(BrowserFiles, PrintedListGoesToThePrinter) {
    variables["VELNA_PRINTER"] = (dir / "list.prn").string();
    ASSERT_EQ(browse("\"p\" SNAP:after"), 3) << read("stderr.txt");
    const std::string expectedList =
        "   - FileName -  - Date -   ｢ Title ｣\r\n\r\n"
        "   DEMO1   .QD3  00-01-05   ｢" +
        std::string(48, ' ') +
        "｣\r\n"
        "   NUMS    .TXT  24-01-02\r\n"
        "   SMALL   .QD3  99-12-31   ｢A\x7F"
        "B\x7F, C" +
        std::string(41, ' ') + "｣\r\n";
    EXPECT_EQ(read("list.prn"), expectedList);
    const std::string job = "print start\nprint end " + std::to_string(expectedList.size()) + "\n";
    EXPECT_NE(read("trace.txt").find(job), std::string::npos) << read("trace.txt");
    EXPECT_EQ(lineOf(snap("after"), 25), lineOf(expected("browser_three.txt"), 25));
}

}  // namespace
