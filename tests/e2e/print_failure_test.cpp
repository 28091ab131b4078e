// Printers that fail, through the program as a whole: on every print path a
// failed job is reported on line 25 and the screen comes back as it was, and
// a printer command that never ends cannot keep the program waiting.

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cmath>

#include "browser_run.h"

namespace {

const char* TIME = "2024-01-02T09:05:30";
// One Y item, then X and Y of two rows.
const std::string TWO_ROWS = "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"3\" ENTER \"0\" ENTER ";
// Four rows of one series; the calculation picks the power fit and draws it.
const std::string FOUR_ROWS =
    "F2 \"1\" F1 \"1\" ENTER \"2\" ENTER \"2\" ENTER \"4\" ENTER \"3\" ENTER \"7\" ENTER \"4\" ENTER \"9\" "
    "ENTER ";

const std::string FAILED_MESSAGE = "プリンタに出力できませんでした ....";

struct PrintPath {
    const char* name;
    std::string keys;  // up to the key that prints
    // The listings and the picture poll the keyboard as they print; ESC cuts
    // them short at their first poll, so that the snap after it is taken in
    // the message's wait, not in one of theirs.
    bool polls;
    bool browser;
};

const PrintPath PATHS[] = {
    {"Sheet", TWO_ROWS + "F10", true, false},
    {"Results", FOUR_ROWS + "F3 \"P\"", true, false},
    {"Estimates", FOUR_ROWS + "F3 \"K\" \"2\" ENTER F10", true, false},
    {"Graph", FOUR_ROWS + "S-F5 \"P\" F1", true, false},
    {"FileList", "\"p\"", false, true},
};

struct FailingPrinter {
    const char* name;
    const char* sink;
};

const FailingPrinter PRINTERS[] = {
    {"False", "|false"},          {"Exit3", "|exit 3"},
    {"Killed", "|kill -KILL $$"}, {"ClosesItsInput", "|head -c 10 > /dev/null"},
    {"FullDisk", "/dev/full"},
};

void PrintTo(const PrintPath& path, std::ostream* out) {
    *out << path.name;
}
void PrintTo(const FailingPrinter& printer, std::ostream* out) {
    *out << printer.sink;
}

class PrintFailureRun : public BrowserRun {
protected:
    int runPath(const PrintPath& path, const std::string& rest) {
        return path.browser ? browse(path.keys + " " + rest) : run(path.keys + " " + rest, {"-X"}, TIME);
    }
    std::string traceTail() const {
        const std::string trace = read("trace.txt");
        const std::size_t start = trace.rfind("print start\n");
        return start == std::string::npos ? trace : trace.substr(start);
    }
    // Line 25 as the message line centres a text: from column 40 - length / 2,
    // halves to even.
    static std::string centred(const std::string& message) {
        const int column = static_cast<int>(std::nearbyint(40.0 - static_cast<double>(message.size()) / 2.0));
        return std::string(static_cast<std::size_t>(column - 1), ' ') + message;
    }
};

class PrintFailure : public PrintFailureRun,
                     public ::testing::WithParamInterface<std::tuple<PrintPath, FailingPrinter>> {};

TEST_P(PrintFailure, IsReportedAndTheScreenComesBack) {
    const auto& [path, printer] = GetParam();
    const std::string cut = path.polls ? "ESC " : "";
    // The same keys with a printer that works give the screen to come back to.
    variables["VELNA_PRINTER"] = (dir / "good.prn").string();
    ASSERT_EQ(runPath(path, cut + "SNAP:message"), 3) << read("stderr.txt");
    const std::string printedScreen = screenOf("end");
    ASSERT_NE(read("trace.txt").find("print end "), std::string::npos) << read("trace.txt");

    variables["VELNA_PRINTER"] = printer.sink;
    ASSERT_EQ(runPath(path, cut + "SNAP:message"), 3) << read("stderr.txt");
    const std::string tail = traceTail();
    ASSERT_EQ(tail.rfind("print start\nprint failed ", 0), 0u) << tail;
    const std::size_t taken = std::stoul(tail.substr(tail.find("failed ") + 7));
    EXPECT_LE(taken, read("good.prn").size());
    EXPECT_NE(tail.find("\nbeep\nbeep\n"), std::string::npos) << tail;
    EXPECT_EQ(snapLine("message", 25), centred(FAILED_MESSAGE));
    EXPECT_EQ(screenOf("end"), printedScreen);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, PrintFailure,
                         ::testing::Combine(::testing::ValuesIn(PATHS), ::testing::ValuesIn(PRINTERS)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

using process::running;

int64_t monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec;
}

// A printer command that takes the job into its pipe and never ends.
class HangingPrinter : public PrintFailureRun {
protected:
    HangingPrinter() {
        variables["VELNA_PRINTER"] = "|echo $$ > '" + (dir / "pid").string() + "'; exec sleep 100";
    }
    pid_t commandPid() const { return static_cast<pid_t>(std::atoi(read("pid").c_str())); }
    // ESC may come before the command has even written its number; one that
    // survived would write it a moment later.
    bool commandSurvived() const {
        if (commandPid() == 0) usleep(500000);
        return commandPid() != 0 && running(commandPid());
    }
};

TEST_F(HangingPrinter, EscEndsTheWaitAndTheCommandAtOnce) {
    const int64_t started = monotonicSeconds();
    // The first ESC cuts the listing short; the second one comes in the wait.
    ASSERT_EQ(run(TWO_ROWS + "F10 ESC SNAP:busy ESC SNAP:after", {"-X"}, TIME), 3) << read("stderr.txt");
    EXPECT_LT(monotonicSeconds() - started, 30);
    EXPECT_EQ(snapLine("busy", 25), centred("---  印刷中([ESC]で中止)  ---"));
    EXPECT_EQ(traceTail().rfind("print start\nprint stopped ", 0), 0u) << traceTail();
    EXPECT_EQ(traceTail().find("beep"), std::string::npos) << "giving up is no failure";
    EXPECT_FALSE(commandSurvived());
    EXPECT_EQ(snapLine("after", 5).substr(0, 3), "  2") << "the sheet keeps its rows";
}

TEST_F(HangingPrinter, EscEndsTheWaitOfTheFileList) {
    ASSERT_EQ(browse("\"p\" SNAP:busy ESC SNAP:after"), 3) << read("stderr.txt");
    EXPECT_EQ(snapLine("busy", 25), centred("---  印  刷  中  ---"));
    EXPECT_EQ(traceTail().rfind("print start\nprint stopped ", 0), 0u) << traceTail();
    EXPECT_FALSE(commandSurvived());
    EXPECT_EQ(lineOf(snap("after"), 25), lineOf(expected("browser_three.txt"), 25));
}

TEST_F(HangingPrinter, AfterAMinuteTheProgramGoesOnAndLeavesTheCommandRunning) {
    // The wait's first poll lets the minute pass on the headless clock.
    ASSERT_EQ(run(TWO_ROWS + "F10 ESC WAIT:60 SNAP:message", {"-X"}, "2024-01-02T09:05:00"), 3)
        << read("stderr.txt");
    EXPECT_EQ(traceTail().rfind("print start\nprint unfinished ", 0), 0u) << traceTail();
    EXPECT_EQ(snapLine("message", 25), centred("印刷の終了を確認できませんでした ...."));
    for (int tries = 0; tries < 5000 && commandPid() == 0; ++tries) usleep(1000);
    ASSERT_GT(commandPid(), 0);
    EXPECT_TRUE(running(commandPid()));
    ::kill(commandPid(), SIGKILL);
}

}  // namespace
