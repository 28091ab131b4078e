// The load screen's conversion through the program as a whole: a text file
// loaded with Enter, and one converted into a new data file with the
// conversion key, both with a header line and a text that is no number.

#include "browser_run.h"

namespace {

class BrowserConversion : public BrowserRun {
protected:
    BrowserConversion() {
        std::ofstream(data / "NUMS.TXT", std::ios::binary) << "conc;signal\r\n0,5;1,25\r\n1;n/a\r\n2;4,5\r\n";
    }
};

// Items: the drives, the parent, SUB, then DEMO1, NUMS and SMALL.

TEST_F(BrowserConversion, EnterLoadsTheTextFileAndOneMessageSaysWhatBecameOfIt) {
    ASSERT_EQ(browse("DOWN DOWN DOWN ENTER F1 SNAP:report"), 3) << read("stderr.txt");
    const std::string report = snapLine("report", 25);
    EXPECT_EQ(report.substr(report.find_first_not_of(' ')),
              "見出しを項目名にし、数値でない 1 個のデータを空欄にしました ....");
    EXPECT_EQ(snapLine("end", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     NUMS    .QD3");
    EXPECT_EQ(snapLine("end", 3), "No.conc       signal");
    EXPECT_EQ(snapLine("end", 4), "  1.5         1.25");
    EXPECT_EQ(snapLine("end", 5), "  21");
    EXPECT_EQ(snapLine("end", 6), "  32          4.5");
}

TEST_F(BrowserConversion, TheConversionKeyWritesANewDataFileWithTheHeadersNames) {
    ASSERT_EQ(browse("DOWN DOWN DOWN \"f\" F1 SNAP:report"), 3) << read("stderr.txt");
    const std::string report = snapLine("report", 25);
    EXPECT_EQ(report.substr(report.find_first_not_of(' ')),
              "見出しを項目名にし、数値でない 1 個のデータを空欄にしました ....");
    const std::string file = read("b/DATA/NUMS.QD3");
    std::vector<std::string> lines;
    std::istringstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    ASSERT_EQ(lines.size(), 14u) << file;
    EXPECT_EQ(lines[2], R"("conc","signal","Y2","Y3","Y4","Y5","Y6","","","")");
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{".5,1.25", "1,", "2,4.5"}));
}

}  // namespace
