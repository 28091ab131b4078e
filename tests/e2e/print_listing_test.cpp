#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
// One Y item, then X and Y of two rows; the second Y typed as 0.
const std::string TWO_ROWS = "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"3\" ENTER \"0\" ENTER ";

class PrintListing : public ShellRun {
protected:
    PrintListing() { variables["VELNA_PRINTER"] = (dir / "printer.prn").string(); }
    std::string printed() const { return read("printer.prn"); }
};

TEST_F(PrintListing, F10OnTheSheetPrintsTheDataListing) {
    ASSERT_EQ(run(TWO_ROWS + "F10", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(printed(), expected("print_sheet_two_rows.bytes"));
    const std::string trace = read("trace.txt");
    EXPECT_NE(trace.find("print start\nprint end " + std::to_string(printed().size()) + "\n"),
              std::string::npos)
        << trace;
}

TEST_F(PrintListing, EscEndsTheRowsButNotTheFrame) {
    // The first poll takes the x, which is dropped, and prints the dashed
    // rule; the second takes ESC before the first row.
    ASSERT_EQ(run(TWO_ROWS + "F10 \"x\" ESC SNAP:after", {"-X"}, TIME), 3) << read("stderr.txt");
    const std::string full = expected("print_sheet_two_rows.bytes");
    const std::string dashes = std::string(64, ' ') + std::string(30, '-') + "\r\n";
    const std::size_t rowsStart = full.find(dashes) + dashes.size();
    const std::size_t rowsEnd = full.rfind(std::string(64, ' ') + std::string(30, '='));
    EXPECT_EQ(printed(), full.substr(0, rowsStart) + full.substr(rowsEnd));
    // Back on the sheet: the key bar is drawn again and the typed rows stay.
    EXPECT_EQ(snapLine("after", 25), snapLine("end", 25));
    EXPECT_EQ(snapLine("after", 5).substr(0, 3), "  2");
}

TEST_F(PrintListing, APrinterThatCannotBeOpenedIsReported) {
    variables["VELNA_PRINTER"] = (dir / "no-such-dir" / "printer.prn").string();
    ASSERT_EQ(run(TWO_ROWS + "F10 SNAP:message", {"-X"}, TIME), 3) << read("stderr.txt");
    const std::string message = "｢PRINT.SYS｣が登録されていません ....";
    EXPECT_EQ(snapLine("message", 25), std::string(21, ' ') + message);
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir"));
}

}  // namespace
