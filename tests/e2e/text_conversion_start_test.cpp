// A text file named on the command line is converted before it opens on the
// data sheet, and the files people have give the sheets they must.

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

class TextConversionStart : public ShellRun {
protected:
    static std::string fixture(const std::string& name) { return testDataBytes("textconv", name); }
    // The order of directory_iterator is unspecified, so comparing with a list is reliable only
    // where a single name is expected, as with DATA here. A missing directory throws.
    std::vector<std::string> hostFiles(const std::string& relative) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir / relative)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(TextConversionStart, TheNamedTextFileOpensOnTheSheetUnderItsNewName) {
    // Binary mode keeps each \r\n as written, and the unnamed stream closes at the end of the
    // statement, so the file is complete before the program starts.
    std::ofstream(dir / "a" / "NUMS.CSV", std::ios::binary) << "# two columns\r\n1,2\r\n3,\r\n";
    // Puts temporary files on B:, which starts out holding DATA alone, so a leftover one shows in
    // the listing at the end.
    variables["TEMP"] = "B:\\";
    ASSERT_EQ(run("SNAP:dialog F1 SNAP:report", {"NUMS.CSV"}, TIME), 3) << read("stderr.txt");
    const std::string nameLine = "│ ファイル名   = [NUMS    .QD3]       │";
    EXPECT_EQ(snapLine("dialog", 11).substr(34), nameLine);
    // The sentence ends after the comment count: the empty cell after "3," is not reported as
    // non-numeric data.
    EXPECT_NE(snapLine("report", 25).find("コメント 1 行を除きました ...."), std::string::npos);
    EXPECT_EQ(snapLine("end", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     NUMS    .QD3");
    EXPECT_EQ(snapLine("end", 4), "  11          2");
    EXPECT_EQ(snapLine("end", 5), "  23");
    EXPECT_EQ(hostFiles("b"), std::vector<std::string>{"DATA"}) << "no temporary file is left";
}

struct RealFile {
    const char* file;
    // The row number fills the first three columns and X follows without a gap, so "  1.5" is row
    // 1 with X .5, and "  41.5" is row 4 with X 1.5. The last entry is a bare row number, showing
    // that the row after the data is empty.
    std::vector<std::string> sheet;  // from line 3, the names, on
    std::string report;
};

// The dialog's first values are taken with f･1. The directory of temporary
// files is on no drive, which the conversion must not need.
TEST_F(TextConversionStart, RealWorldFilesGiveTheirSheetsAndOneMessage) {
    const std::vector<RealFile> cases = {
        {"excel_bom.csv",
         {"No.conc       signal", "  1.5         12.1", "  21          20.4", "  32          41", "  4"},
         "見出しを項目名にしました ...."},
        {"libreoffice.csv",
         {"No.x          y          note", "  11          2.5", "  22          1234", "  33", "  4"},
         "見出しを項目名にし、数値でない 3 個のデータを空欄にしました ...."},
        {"european.csv",
         {"No.Zeit       Wert       Fehler", "  10          1.5        .1", "  21          2.25       .15",
          "  32          1234.5     .2", "  4"},
         "見出しを項目名にしました ...."},
        {"r_table.txt",
         {"No.X          x          y", "  11          1          2.5", "  22          2",
          "  33          3          7.25", "  4"},
         "見出しを項目名にし、数値でない 1 個のデータを空欄にしました ...."},
        {"gnuplot.dat",
         {"No.X          Y1         Y2", "  10          0", "  2.5         .479426", "  31          .841471",
          "  41.5        .997495", "  5"},
         "コメント 3 行を除き、数値でない 4 個のデータを空欄にしました ...."},
        {"nan_blank.csv",
         {"No.x          y", "  11          2", "  22", "  33", "  44", "  55", "  6"},
         "見出しを項目名にし、数値でない 3 個のデータを空欄にしました ...."},
        {"utf8_names.csv",
         {"No.濃度 (mM)  吸光度?    測定値の平", "  11          .25        3", "  22          .5         4",
          "  3"},
         "見出しを項目名にしました ...."},
    };
    variables["TEMP"] = "Q:\\NOWHERE\\";
    // The cases share one directory and each run replaces the snaps of the one before, so they are
    // read before the next start. A wrong status ends the whole test, not just its case.
    for (const RealFile& c : cases) {
        std::ofstream(dir / "a" / c.file, std::ios::binary) << fixture(c.file);
        ASSERT_EQ(run("F1 SNAP:report", {c.file}, TIME), 3) << c.file << ": " << read("stderr.txt");
        for (std::size_t i = 0; i < c.sheet.size(); ++i) {
            EXPECT_EQ(snapLine("end", 3 + static_cast<int>(i)), c.sheet[i]) << c.file << " line " << 3 + i;
        }
        const std::string report = snapLine("report", 25);
        // Only the leading blanks are dropped, so a second message beside the expected one would
        // fail the comparison.
        EXPECT_EQ(report.substr(report.find_first_not_of(' ')), c.report) << c.file;
        EXPECT_EQ(hostFiles("b"), std::vector<std::string>{"DATA"}) << c.file;
    }
}

}  // namespace
