#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"
#include "platform/entry/platform_main.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/text_screen.h"
#include "tests/platform/temp_dir.h"

namespace {

// Test programs: each stands for a screen that shows something, reads keys
// and decides when the run is over.
void show(const std::string& text) {
    console_locate(1, 1);
    console_color(7);
    console_print(text + std::string(20, ' '));
}

void program_echoes_until_escape() {
    for (;;) {
        const Key key = key_wait();
        if (key == "\x1B") {
            show("bye");
            program_end();
        }
        show("key " + key);
    }
}

void program_returns_after_one_key() {
    show("key " + key_wait());
}

void program_shows_the_clock_and_beeps() {
    show(system_date_text() + " " + system_time_text());
    beep();
    sleep_seconds(30);
    console_locate(2, 1);
    console_print(system_time_text());
}

void program_ends_with_status_7() {
    program_end(7);
}

class HeadlessRunTest : public ::testing::Test {
protected:
    int run(ProgramEntry program, std::vector<std::string> extra) {
        std::vector<std::string> args = {"velna", "--headless", "--snap=" + dir_.file("")};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        return platform_main(static_cast<int>(args.size()), argv.data(), program);
    }
    std::string first_line(const std::string& snap) {
        const std::string text = read_text_file(dir_.file(snap + ".txt"));
        return text.substr(0, text.find('\n'));
    }

    TempDir dir_;
};

TEST_F(HeadlessRunTest, ProgramThatEndsItselfExitsZeroWithTheEndSnap) {
    EXPECT_EQ(run(&program_echoes_until_escape, {"--keys=\"a\" SNAP:after-a ESC"}), 0);
    EXPECT_EQ(first_line("after-a"), "key a");
    EXPECT_EQ(first_line("end"), "bye");
    EXPECT_TRUE(dir_.exists("end.attr.txt"));
    EXPECT_TRUE(dir_.exists("end.png"));
    EXPECT_EQ(machine_front_end(), nullptr) << "the front end is gone with its run";
}

TEST_F(HeadlessRunTest, ProgramReturningIsAnEndAsWell) {
    EXPECT_EQ(run(&program_returns_after_one_key, {"--keys=F1"}), 0);
    EXPECT_TRUE(dir_.exists("end.txt"));
}

TEST_F(HeadlessRunTest, KeysRunningOutDuringAWaitExitThree) {
    EXPECT_EQ(run(&program_echoes_until_escape, {"--keys=\"x\""}), 3);
    EXPECT_EQ(first_line("end"), "key x");
}

TEST_F(HeadlessRunTest, ProgramsOwnStatusIsPassedOn) {
    EXPECT_EQ(run(&program_ends_with_status_7, {}), 7);
}

TEST_F(HeadlessRunTest, ClockStartsAtTheGivenTimeAndMovesWithSleeps) {
    const std::string trace = dir_.file("trace.txt");
    EXPECT_EQ(run(&program_shows_the_clock_and_beeps, {"--time=1995-06-30T23:59:45", "--trace=" + trace}), 0);
    const std::string text = read_text_file(dir_.file("end.txt"));
    EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1)), "1995/06/30 23:59:45\n00:00:15");
    EXPECT_EQ(read_text_file(trace), "beep\n");
}

TEST_F(HeadlessRunTest, KeyFileComesBeforeTheKeysOption) {
    const std::string keys = dir_.file("keys.txt");
    {
        std::ofstream out(keys);
        out << "\"f\"\nSNAP:from-file";
    }
    EXPECT_EQ(run(&program_echoes_until_escape, {"--keys=\"k\" ESC", "--keys-file=" + keys}), 0);
    EXPECT_EQ(first_line("from-file"), "key f");
    EXPECT_EQ(first_line("end"), "bye");
}

TEST_F(HeadlessRunTest, SetUpFailuresExitTwoWithoutRunning) {
    const std::vector<std::vector<std::string>> bad = {
        {"--keys=F1 NOKEY"},
        {"--keys-file=" + dir_.file("missing.txt")},
        {"--trace=" + dir_.file("no-dir/trace.txt")},
        {"--bogus"},
    };
    for (const auto& extra : bad) {
        EXPECT_EQ(run(&program_returns_after_one_key, extra), 2) << extra.front();
        EXPECT_FALSE(dir_.exists("end.txt")) << extra.front();
    }
}

TEST_F(HeadlessRunTest, SnapThatCannotBeWrittenFailsTheRun) {
    std::vector<std::string> args = {"velna", "--headless", "--snap=" + dir_.file("no-dir/"), "--keys=F1"};
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    EXPECT_EQ(platform_main(static_cast<int>(args.size()), argv.data(), &program_returns_after_one_key), 2);
}

}  // namespace
