// A text file named on the command line is converted before it opens on the
// data sheet.

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

class TextConversionStart : public ShellRun {};

TEST_F(TextConversionStart, TheNamedTextFileOpensOnTheSheetUnderItsNewName) {
    std::ofstream(dir / "a" / "NUMS.CSV", std::ios::binary) << "# two columns\r\n1,2\r\n3,\r\n";
    variables["TEMP"] = "B:\\";
    ASSERT_EQ(run("SNAP:dialog F1 SNAP:report", {"NUMS.CSV"}, TIME), 3) << read("stderr.txt");
    const std::string nameLine = "│ ファイル名   = [NUMS    .QD3]       │";
    EXPECT_EQ(snapLine("dialog", 11).substr(34), nameLine);
    EXPECT_NE(snapLine("report", 25).find("コメント 1 行を除きました ...."), std::string::npos);
    EXPECT_EQ(snapLine("end", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     NUMS    .QD3");
    EXPECT_EQ(snapLine("end", 4), "  11          2");
    EXPECT_EQ(snapLine("end", 5), "  23");
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "b")) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(left, std::vector<std::string>{"DATA"}) << "no temporary file is left";
}

}  // namespace
