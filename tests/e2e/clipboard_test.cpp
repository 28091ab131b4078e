#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

class Clipboard : public ShellRun {
protected:
    std::string clipboardPath() const { return (dir / "clipboard.txt").string(); }
    void setClipboard(const std::string& utf8) const {
        std::ofstream out(clipboardPath(), std::ios::binary);
        out << utf8;
    }
    int runWithClipboard(const std::string& keys, std::vector<std::string> args) {
        args.insert(args.begin(), "--clipboard=" + clipboardPath());
        return run(keys, args, TIME);
    }
    // The cells of a sheet row as the snap shows them, after the row number,
    // with the blanks between them squeezed.
    std::string sheetRow(const std::string& name, int row) const {
        const std::string line = lineOf(snap(name), row + 3);
        std::istringstream in(line.size() > 3 ? line.substr(3) : std::string());
        std::string word, words;
        while (in >> word) words += (words.empty() ? "" : " ") + word;
        return words;
    }
};

TEST_F(Clipboard, ASpreadsheetTableIsPastedWithItsHeaderAndTextCellsLeftEmpty) {
    // Excel's UTF-8 text: a byte-order mark, a header, tabs, CR LF, a text
    // cell and an empty one.
    setClipboard(utf8(u8"\xEF\xBB\xBF濃度\tsignal\r\n1\t0.5\r\n2\tn/a\r\n3\t\r\n4\t2.25\r\n"));
    ASSERT_EQ(runWithClipboard("C-V SNAP:message SNAP:pasted", {"-X"}), 3) << read("stderr.txt");
    EXPECT_EQ(sheetRow("pasted", 1), "1 .5");
    EXPECT_EQ(sheetRow("pasted", 2), "2");
    EXPECT_EQ(sheetRow("pasted", 3), "3");
    EXPECT_EQ(sheetRow("pasted", 4), "4 2.25");
    EXPECT_NE(snap("pasted").find(utf8(u8"濃度")), std::string::npos) << "the header names the items";
    EXPECT_NE(snap("message").find(utf8(u8"数値として扱えない 1 個のデータを空欄にしました ....")),
              std::string::npos)
        << snap("message");
}

TEST_F(Clipboard, CellsBeyondTheSheetAreLeftOutAndCounted) {
    // 600 rows of 9 columns: the sheet takes 500 rows of X and Y1 to Y6.
    std::string table;
    for (int row = 1; row <= 600; ++row) {
        for (int column = 0; column < 9; ++column)
            table += (column ? "," : "") + std::to_string(row * 10 + column);
        table += "\n";
    }
    setClipboard(table);
    // The key after a message only takes the message away.
    ASSERT_EQ(runWithClipboard("C-V SNAP:message HOME SNAP:page C-C", {"-X"}), 3) << read("stderr.txt");
    const int leftOut = 100 * 9 + 500 * 2;
    EXPECT_NE(snap("message").find(utf8(u8"範囲外の ") + std::to_string(leftOut) +
                                   utf8(u8" 個のデータは貼り付けませんでした")),
              std::string::npos)
        << snap("message");
    EXPECT_EQ(sheetRow("page", 1), "10 11 12 13 14 15 16");
    // The copy of the sheet gives the 500 rows back.
    std::istringstream copied(read("clipboard.txt"));
    std::string line;
    int lines = 0;
    std::string last;
    while (std::getline(copied, line)) {
        ++lines;
        last = line;
    }
    EXPECT_EQ(lines, 501);
    EXPECT_EQ(last, "5000\t5001\t5002\t5003\t5004\t5005\t5006");
}

TEST_F(Clipboard, TheLargestFloatCopiedOutPastesBackAndOneBeyondItIsLeftEmpty) {
    setClipboard("3.40282347e+38\t-3.4028235E+38\n3.4028236E+38\t1\n");
    // The key after the message only takes it away.
    ASSERT_EQ(runWithClipboard("C-V SNAP:message HOME C-C", {"-X"}), 3) << read("stderr.txt");
    EXPECT_NE(snap("message").find(utf8(u8"数値として扱えない 1 個のデータを空欄にしました ....")),
              std::string::npos)
        << snap("message");
    const std::string copied = read("clipboard.txt");
    EXPECT_EQ(lineOf(copied, 2), "3.40282347e+38\t-3.40282347e+38\t\t\t\t\t") << copied;
    EXPECT_EQ(lineOf(copied, 3), "\t1\t\t\t\t\t") << copied;
}

TEST_F(Clipboard, PastingOverValuesAsksFirstAndNoKeepsThem) {
    setClipboard("7\t8\n");
    // The cursor stays on Y1 of row 1, which holds 2.
    const std::string keys = "\"1\" ENTER \"2\" C-V SNAP:asked \"N\" SNAP:kept C-V \"Y\" SNAP:replaced";
    ASSERT_EQ(runWithClipboard(keys, {"-X"}), 3) << read("stderr.txt");
    EXPECT_NE(snap("asked").find(utf8(u8"入力済みのデータに上書きしますか (Y/N)?  N")), std::string::npos);
    EXPECT_EQ(sheetRow("kept", 1), "1 2");
    EXPECT_EQ(sheetRow("replaced", 1), "1 7 8");
}

TEST_F(Clipboard, ACommaFileWithQuotesAndDecimalCommasPastesItsNumbers) {
    setClipboard("\"x\";\"y\"\n\"1\";\"2,5\"\n2;3,75\n");
    ASSERT_EQ(runWithClipboard("C-V SNAP:pasted", {"-X"}), 3) << read("stderr.txt");
    EXPECT_EQ(sheetRow("pasted", 1), "1 2.5");
    EXPECT_EQ(sheetRow("pasted", 2), "2 3.75");
}

TEST_F(Clipboard, ThePastedTableIsCalculatedAsTypedDataWouldBe) {
    setClipboard("1\t3\n2\t5\n3\t7\n4\t9\n");
    ASSERT_EQ(runWithClipboard("C-V F3 SNAP:results C-C", {"-X"}), 3) << read("stderr.txt");
    // y = 1 + 2x exactly: the results screen shows the fit, and its copy
    // carries the same values at full precision.
    const std::string copied = read("clipboard.txt");
    EXPECT_EQ(lineOf(copied, 1), "\tY 1\tY 2\tY 3\tY 4\tY 5\tY 6");
    EXPECT_EQ(lineOf(copied, 2), utf8(u8"一次回帰 y=A+Bx A\t1\t\t\t\t\t"));
    EXPECT_EQ(lineOf(copied, 3), utf8(u8"一次回帰 y=A+Bx B\t2\t\t\t\t\t"));
    EXPECT_EQ(lineOf(copied, 4), utf8(u8"一次回帰 y=A+Bx r\t1\t\t\t\t\t"));
    EXPECT_NE(copied.find(utf8(u8"平均値\t6\t")), std::string::npos) << copied;
    EXPECT_NE(copied.find(utf8(u8"最適式\ty1 = 2x +1")), std::string::npos) << copied;
}

TEST_F(Clipboard, TheEstimateScreenCopiesItsFormulasAndEstimates) {
    setClipboard("1\t3\n2\t5\n3\t7\n4\t9\n");
    ASSERT_EQ(runWithClipboard("C-V F4 \"10\" ENTER \"0.5\" ENTER C-C SNAP:estimates", {"-X"}), 3)
        << read("stderr.txt");
    const std::string copied = read("clipboard.txt");
    EXPECT_EQ(lineOf(copied, 1).substr(0, 12), "Y 1\ty1 = 2x ") << copied;
    EXPECT_EQ(lineOf(copied, 3), "X\tY 1");
    EXPECT_EQ(lineOf(copied, 4), "10\t21");
    EXPECT_EQ(lineOf(copied, 5), "0.5\t2");
}

TEST_F(Clipboard, AnEmptyClipboardPastesNothingAndSaysSo) {
    ASSERT_EQ(runWithClipboard("C-V SNAP:message", {"-X"}), 3) << read("stderr.txt");
    EXPECT_NE(snap("message").find(utf8(u8"貼り付けるデータがありません ....")), std::string::npos);
    EXPECT_EQ(sheetRow("message", 1), "");
}

}  // namespace
