#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "own_run.h"

namespace {

class BinaryRun : public OwnRunTest {
protected:
    BinaryRun() : OwnRunTest("e2e") {}

    // Exit status of the program, -1 when it did not exit normally.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), VELNA_BINARY);
        return runProgram(args);
    }
    std::string prefix() const { return (dir_ / "snap-").string(); }
};

TEST_F(BinaryRun, HeadlessRunEndsWithStatusAndEndSnap) {
    ASSERT_EQ(run({"--headless", "--snap=" + prefix(), "--keys=ESC", "--time=2000-01-02T03:04:05"}), 0)
        << read("stderr.txt");
    const std::string text = read("snap-end.txt");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    const std::string attributes = read("snap-end.attr.txt");
    EXPECT_NE(attributes.find("\ncursor "), std::string::npos);
    const std::string png = read("snap-end.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // The IHDR chunk: width and height as big-endian 32-bit numbers.
    const auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(
            static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
            static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]));
    };
    EXPECT_EQ(be32(16), 640u);
    EXPECT_EQ(be32(20), 400u);
}

TEST_F(BinaryRun, KeysRunningOutExitThreeWithTheScreenAsLeft) {
    // Without arguments the program shows its option list and waits for a key.
    ASSERT_EQ(
        run({"--headless", "--snap=" + prefix(), "--keys=", "--trace=" + (dir_ / "trace.txt").string()}), 3)
        << read("stderr.txt");
    const std::string text = read("snap-end.txt");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    EXPECT_NE(text.find_first_not_of('\n'), std::string::npos) << "the snap shows what the program drew";
    EXPECT_TRUE(std::filesystem::exists(dir_ / "trace.txt"));
}

TEST_F(BinaryRun, BadPlatformOptionsExitTwoWithAOneLineMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--headless", "--keys=NOSUCHKEY"},
        {"--headless", "--time=yesterday"},
        {"--keys=F1"},
        {"--frobnicate"},
    };
    for (const auto& args : bad) {
        EXPECT_EQ(run(args), 2) << args.back();
        const std::string message = read("stderr.txt");
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_TRUE(message.starts_with("velna: ")) << message;
        // A platform option that does not read points to the list of them.
        if (args.back() != "--keys=NOSUCHKEY") {
            EXPECT_NE(message.find("--help"), std::string::npos) << message;
        }
    }
}

// Help and version answer on stdout and end at once, whatever else is given;
// the help names every option of the platform and of the program and says
// which drives a run sees.
TEST_F(BinaryRun, HelpAndVersionPrintOnStdoutAndExitZero) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"--headless", "--help", "-X"}}) {
        ASSERT_EQ(run(args), 0) << read("stderr.txt");
        const std::string help = read("stdout.txt");
        EXPECT_TRUE(help.starts_with("Usage: velna [platform options] [program options] [file]\n")) << help;
        for (const char* option : {"--headless",    "--keys=SCRIPT", "--keys-file=FILE",
                                   "--snap=PREFIX", "--time=",       "--trace=FILE",
                                   "--scale=N",     "--help",        "--version",
                                   "-GW[n1n2n3]",   "-GT[n1n2]",     "-GK[n1n2]",
                                   "-GM[n1n2]",     "-GY[n]",        "-GH[n]",
                                   "-I[n]",         "-D[d]",         "-P[path]",
                                   "-R[n]",         "-S ",           "-B[n]",
                                   "-L ",           "-F ",           "-X ",
                                   "  file "}) {
            EXPECT_NE(help.find("\n  " + std::string(option).substr(option[0] == ' ' ? 2 : 0)),
                      std::string::npos)
                << option;
        }
        EXPECT_NE(help.find("A: is the start directory and C: the home directory ($HOME)"),
                  std::string::npos);
        EXPECT_EQ(help.find_first_of("\x80\xff"), std::string::npos) << "the help is plain English";
        EXPECT_EQ(read("stderr.txt"), "");
    }
    ASSERT_EQ(run({"--version"}), 0) << read("stderr.txt");
    EXPECT_EQ(read("stdout.txt"), std::string("velna ") + VELNA_VERSION + "\n");
}

}  // namespace
