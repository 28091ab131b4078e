#include <cstring>

#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
// Four rows of one series; the calculation picks the power fit and draws it.
const std::string FOUR_ROWS =
    "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER \"3\" ENTER \"7\" ENTER \"4\" ENTER \"9\" "
    "ENTER ";
// On the graph: P opens the print settings, the fifth field asks for the
// formulas, f･1 prints.
const std::string PRINT_WITH_FORMULAS = "\"P\" DOWN DOWN DOWN DOWN \"1\" F1 ";

const std::string BAND_HEADER = "\x1bS0624";
const std::string SET_UP =
    "\x1bN\x1b!\x1bT16\x1b"
    "D\x1bL000";
const std::string FINISH =
    "\x1bM\x1b"
    "A\x1bL000";

// The bands of one PC-PR201 picture from at on, each 624 bytes of dots.
std::vector<std::string> bandsFrom(const std::string& printed, std::size_t& at) {
    std::vector<std::string> bands;
    if (printed.compare(at, SET_UP.size(), SET_UP) != 0) return bands;
    at += SET_UP.size();
    while (printed.compare(at, BAND_HEADER.size(), BAND_HEADER) == 0 &&
           printed.compare(at + BAND_HEADER.size() + 624, 2, "\r\n") == 0) {
        bands.push_back(printed.substr(at + BAND_HEADER.size(), 624));
        at += BAND_HEADER.size() + 626;
    }
    if (printed.compare(at, FINISH.size(), FINISH) == 0) at += FINISH.size();
    return bands;
}

int blackDots(const std::vector<std::string>& bands) {
    int count = 0;
    for (const std::string& band : bands) {
        for (const char byte : band) count += __builtin_popcount(static_cast<unsigned char>(byte));
    }
    return count;
}

class PrintHardCopy : public ShellRun {
protected:
    PrintHardCopy() { variables["VELNA_PRINTER"] = (dir / "printer.prn").string(); }
    std::string printed() const { return read("printer.prn"); }

    std::vector<uint32_t> picture(const std::string& name) const {
        const std::optional<Picture> picture = readPng((dir / ("snap-" + name + ".png")).string());
        return picture ? picture->pixels : std::vector<uint32_t>();
    }
};

TEST_F(PrintHardCopy, TheGraphAndItsFormulaArePrintedAndTheGraphComesBack) {
    ASSERT_EQ(run(FOUR_ROWS + "S-F5 SNAP:graph " + PRINT_WITH_FORMULAS, {"-X"}, TIME), 3)
        << read("stderr.txt");
    const std::string out = printed();
    const std::string start =
        "\x1b"
        "c1";
    const std::string size0 =
        "\x1bH\x1c"
        "B\x1cm1/1,1/1,.";
    ASSERT_EQ(out.substr(0, start.size() + 2 * size0.size()), start + size0 + size0)
        << "no heading asked for";
    std::size_t at = start.size() + 2 * size0.size();
    // The start-up figure has the short vertical axis: rows 0 to 384.
    const std::vector<std::string> graph = bandsFrom(out, at);
    EXPECT_EQ(graph.size(), 49u);
    EXPECT_GT(blackDots(graph), 1000);
    // Two empty lines, then the formula as a band of 20 rows from row 380.
    ASSERT_EQ(out.substr(at, 4), "\r\n\r\n");
    at += 4;
    const std::vector<std::string> formula = bandsFrom(out, at);
    ASSERT_EQ(formula.size(), 3u);
    EXPECT_GT(blackDots(formula), 100);
    // Rows 396 to 403 hold nothing of the 16-dot line drawn at 380.
    EXPECT_EQ(blackDots({formula[2]}), 0);
    EXPECT_EQ(at, out.size()) << "the PC-PR201 has no end sequence";

    const std::string trace = read("trace.txt");
    EXPECT_NE(trace.find("print start\nprint end " + std::to_string(out.size()) + "\n"), std::string::npos);
    // Back on the command bar, above where the print settings form was, the
    // screen is as it was before printing: the graph was not left scrolled,
    // and its colours are back.
    const std::vector<uint32_t> before = picture("graph");
    const std::vector<uint32_t> after = picture("end");
    ASSERT_EQ(before.size(), 640u * 400u);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 640 * 16; i < 640 * 144; ++i) ASSERT_EQ(after[i], before[i]) << "dot " << i;
}

TEST_F(PrintHardCopy, EscapeInThePrintSettingsPrintsNothing) {
    ASSERT_EQ(run(FOUR_ROWS + "S-F5 \"P\" ESC SNAP:after", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_FALSE(std::filesystem::exists(dir / "printer.prn"));
    EXPECT_EQ(read("trace.txt").find("print start"), std::string::npos);
}

// The listings copy their screens' values. A key typed while a listing
// prints is taken by its polls, so each print ends its run.
TEST_F(PrintHardCopy, TheResultsListingPrintsWhatTheScreenShows) {
    ASSERT_EQ(run(FOUR_ROWS + "F3 \"P\"", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(printed(), expected("print_results_one_series.bytes"));
}

TEST_F(PrintHardCopy, TheEstimatesListingPrintsTheTypedLines) {
    // K opens the estimates, where two X values are typed and f･10 prints.
    ASSERT_EQ(run(FOUR_ROWS + "F3 \"K\" \"2\" ENTER \"-1\" ENTER F10", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(printed(), expected("print_estimates_one_series.bytes"));
}

}  // namespace
