#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

using ShellStart = ShellRun;

TEST_F(ShellStart, NoArgumentsShowTheOptionListUntilAKey) {
    ASSERT_EQ(run("SNAP:usage ENTER", {}), 0) << read("stderr.txt");
    EXPECT_EQ(snap("usage"), expected("shell_usage.txt"));
    EXPECT_EQ(snapColour("usage", 3, 4), 'E');
    EXPECT_EQ(snapColour("usage", 4, 4), 'E');
    EXPECT_NE(read("snap-usage.attr.txt").find("\ncursor 4 77 on"), std::string::npos);
    // The list stays when the program has ended.
    EXPECT_EQ(snap("end"), expected("shell_usage.txt"));
}

// The new input screen, where a start without the title begins.
const char* NEW_INPUT_TITLE = "  ヴェルナⅡ＿新規入力";

TEST_F(ShellStart, OptionsFromTheEnvironmentAloneAreEnough) {
    variables["VELNA"] = "-X";
    ASSERT_EQ(run("SNAP:first", {}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("first", 1).substr(0, 22), NEW_INPUT_TITLE);
}

TEST_F(ShellStart, SkippingTheTitleOpensANewDocument) {
    ASSERT_EQ(run("SNAP:first", {"-x"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("first", 1).substr(0, 22), NEW_INPUT_TITLE);
}

TEST_F(ShellStart, TitleScreenCyclesTheSchemesAndKeepsTheLastOne) {
    ASSERT_EQ(run("SNAP:s1 \"x\" SNAP:s2 \"x\" SNAP:s3 \"x\" \"x\" SNAP:s5 \"x\" SNAP:s6 ENTER SNAP:bar",
                  {"-"}, TIME),
              3)
        << read("stderr.txt");
    EXPECT_EQ(snap("s1"), expected("shell_title.txt"));
    // The face of the main panel in each scheme's title colours.
    EXPECT_EQ(pixel("s1", 100, 300), rgbOfGrb(0x77D));
    EXPECT_EQ(pixel("s2", 100, 300), rgbOfGrb(0x0A7));
    EXPECT_EQ(pixel("s3", 100, 300), rgbOfGrb(0xA70));
    EXPECT_EQ(pixel("s5", 100, 300), rgbOfGrb(0x999));
    EXPECT_EQ(pixel("s6", 100, 300), rgbOfGrb(0x77D));
    EXPECT_EQ(snapLine("bar", 25).substr(0, 9), "  [ 新規 ");
    EXPECT_EQ(snapColour("bar", 25, 4), 'A');  // scheme 1: bar colour 2, reverse
}

TEST_F(ShellStart, MonochromeTitleIgnoresTheCyclingKeys) {
    ASSERT_EQ(run("\"x\" SPACE F3 SNAP:t ENTER SNAP:bar", {"-b"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snap("t"), expected("shell_title.txt"));
    EXPECT_EQ(pixel("t", 100, 300), 0x000000u);
    EXPECT_EQ(snapColour("bar", 25, 4), 'B');  // scheme 0: bar colour 3, reverse
}

TEST_F(ShellStart, SchemeOfTheOptionsStaysWhenTheTitleKeysAreLeftAlone) {
    ASSERT_EQ(run("SNAP:t ENTER ESC SNAP:question", {"-B3"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(pixel("t", 100, 300), rgbOfGrb(0xA70));
    EXPECT_EQ(snapColour("question", 25, 40), 'D');  // scheme 3: prompt colour 5, reverse
}

TEST_F(ShellStart, InvalidOptionsEndWithTheMessage) {
    for (const char* option : {"-Q", "-B7", "-GZ"}) {
        // The message is the program's; the status and the line on stderr
        // tell a script that the run failed.
        ASSERT_EQ(run("SNAP:message", {"-X", option}, TIME), 2) << option << read("stderr.txt");
        EXPECT_EQ(read("stderr.txt"),
                  "velna: invalid start-up option on the command line (velna --help lists them)\n");
        const std::string line = snapLine("message", 25);
        EXPECT_NE(line.find("起動オプションが不正です"), std::string::npos) << option << line;
        EXPECT_EQ(snapColour("message", 25, 40), 'E');  // the monochrome prompt colour, reverse
        EXPECT_EQ(snapLine("end", 1), "       ヴェルナⅡ Ver.1.05");
        EXPECT_EQ(snapLine("end", 25), "");
        EXPECT_EQ(read("trace.txt"), "beep\nbeep\n");
    }
}

TEST_F(ShellStart, StartFileIsFoundInTheDataDirectoryAfterTheCurrentOne) {
    std::filesystem::copy_file(testDataPath("datafile", "EMPTY.QD3"), dir / "b" / "DATA" / "DEMO1.QD3");
    ASSERT_EQ(run("SNAP:first", {"-DB-P\\DATA", "DEMO1"}, TIME), 3) << read("stderr.txt");
    // Neither a question nor the title: the named file is read first and
    // opens on the data sheet.
    EXPECT_EQ(snapLine("first", 1).substr(0, 41), "  ヴェルナⅡ＿データ更新     DEMO1   .QD3");
    EXPECT_EQ(read("trace.txt").find("beep"), std::string::npos);
}

TEST_F(ShellStart, MissingStartFileIsAskedAbout) {
    ASSERT_EQ(run("SNAP:question \"R\" SNAP:bar", {"-X", "-DB-P\\DATA", "DEMO1"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_NE(snapLine("question", 25).find("ﾃﾞｰﾀﾌｧｲﾙが読み込めません。(R:ヴェルナ起動 Q:中止)?　R"),
              std::string::npos);
    EXPECT_EQ(snapLine("bar", 1).substr(0, 22), NEW_INPUT_TITLE);
    ASSERT_EQ(run("\"q\"", {"-X", "DEMO1"}, TIME), 1) << read("stderr.txt");
    EXPECT_EQ(read("stderr.txt"), "velna: cannot read the data file DEMO1.QD3\n");
}

TEST_F(ShellStart, ClockShowsTheTimeAndMovesWithTheMinute) {
    ASSERT_EQ(run("SNAP:a WAIT:29 SNAP:b WAIT:1 SNAP:c WAIT:3600 SNAP:d", {"-X"}, TIME), 3)
        << read("stderr.txt");
    EXPECT_EQ(snapLine("a", 25).substr(38, 5), "09:05");
    EXPECT_EQ(snapLine("b", 25).substr(38, 5), "09:05");
    EXPECT_EQ(snapLine("c", 25).substr(38, 5), "09:06");
    EXPECT_EQ(snapLine("d", 25).substr(38, 5), "10:06");
    // Hours and minutes in the bar colour, the colon blinking.
    for (int column : {39, 40, 42, 43}) EXPECT_EQ(snapColour("c", 25, column), '2') << column;
    EXPECT_EQ(snapColour("c", 25, 41), 'I');
}

}  // namespace
