#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

// A new input opens the data sheet, which an empty table leaves only for a
// load; the sheet of the loaded file leaves with f･3 for the results, which
// hand over to the command bar.
const char* TO_BAR = "F6 ENTER F3 ";

class ShellBar : public ShellRun {
protected:
    ShellBar() { std::filesystem::copy_file(testDataPath("datafile", "SMALL.QD3"), dir / "a" / "SMALL.QD3"); }
    // Over the results the bar's R key names the switch of the logarithms.
    std::string barLine() const {
        std::string line = lineOf(expected("shell_bar.txt"), 25);
        const std::string results = utf8(u8"R:結果");
        const std::size_t at = line.find(results);
        if (at != std::string::npos) line.replace(at, results.size(), "R:10/e");
        return line;
    }
};

TEST_F(ShellBar, NewDocumentWithoutChangesAsksNothing) {
    ASSERT_EQ(run(std::string(TO_BAR) + "F1 SNAP:a " + TO_BAR + "\"n\" SNAP:b", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("a", 1).substr(0, 22), "  ヴェルナⅡ＿新規入力");
    EXPECT_EQ(snap("b"), snap("a"));
    EXPECT_EQ(beeps(), 0) << read("trace.txt");
}

TEST_F(ShellBar, QuitQuestionDefaultsToNo) {
    ASSERT_EQ(run(std::string(TO_BAR) + "ESC SNAP:question ENTER SNAP:back", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("question", 25), std::string(28, ' ') + "終了しますか (Y/N)?  N");
    EXPECT_NE(read("snap-question.attr.txt").find("\ncursor 25 50 on 0 15"), std::string::npos);
    EXPECT_EQ(lineOf(snap("back"), 25), barLine());
}

TEST_F(ShellBar, QuitInKanaModeEndsOnACleanScreen) {
    ASSERT_EQ(run(std::string(TO_BAR) + utf8(u8"\"ﾀ\" SNAP:question \"ﾝ\""), {"-X"}, TIME), 0)
        << read("stderr.txt");
    EXPECT_NE(snapLine("question", 25).find("終了しますか (Y/N)?  N"), std::string::npos);
    EXPECT_EQ(snap("end"), std::string(25, '\n'));
}

TEST_F(ShellBar, KeysWithoutACommandDoNothing) {
    ASSERT_EQ(run(std::string(TO_BAR) + "SNAP:before F8 F9 S-F3 SPACE HOME \"z\" SNAP:a", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(lineOf(snap("before"), 25), barLine());
    EXPECT_EQ(snap("a"), snap("before"));
    EXPECT_EQ(beeps(), 0) << read("trace.txt");
}

}  // namespace
