#include "shell_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";

using ShellBar = ShellRun;

TEST_F(ShellBar, NewDocumentWithoutChangesAsksNothing) {
    ASSERT_EQ(run("F1 SNAP:a \"n\" SNAP:b", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snap("a"), expected("shell_bar.txt"));
    EXPECT_EQ(snap("b"), expected("shell_bar.txt"));
    EXPECT_EQ(read("trace.txt"), "");
}

TEST_F(ShellBar, QuitQuestionDefaultsToNo) {
    ASSERT_EQ(run("ESC SNAP:question ENTER SNAP:back", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("question", 25), std::string(28, ' ') + "終了しますか (Y/N)?  N");
    EXPECT_NE(read("snap-question.attr.txt").find("\ncursor 25 50 on 0 15"), std::string::npos);
    EXPECT_EQ(snap("back"), expected("shell_bar.txt"));
}

TEST_F(ShellBar, QuitInKanaModeEndsOnACleanScreen) {
    ASSERT_EQ(run(utf8(u8"\"ﾀ\" SNAP:question \"ﾝ\""), {"-X"}, TIME), 0) << read("stderr.txt");
    EXPECT_NE(snapLine("question", 25).find("終了しますか (Y/N)?  N"), std::string::npos);
    EXPECT_EQ(snap("end"), std::string(25, '\n'));
}

TEST_F(ShellBar, KeysWithoutACommandDoNothing) {
    ASSERT_EQ(run("F8 F9 S-F3 SPACE HOME \"z\" SNAP:a", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_EQ(snap("a"), expected("shell_bar.txt"));
    EXPECT_EQ(read("trace.txt"), "");
}

}  // namespace
